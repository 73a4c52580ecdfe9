import { groupForUrl } from './shell-state';
import { backupFileName } from './backup-dialog/backup.service';
import { natureLink } from './nature-link';

describe('natureLink', () => {
  it.each([
    ['produits/list', 'carburant', '/carburant/produits/list'],
    ['/produits/list', 'carburant', '/carburant/produits/list'],
    ['carburant/gestion-pompes', 'carburant', '/carburant/gestion-pompes'],
    ['produits/list', 'default', '/produits/list'],
    ['/profils', null, '/profils'],
    ['vente/create', 'vetement', '/vetement/vente/create'],
    // A nature created by the owner has no route set: its links must stay reachable.
    ['produits/list', 'pharmacie', '/produits/list'],
  ])('%s in nature %s → %s', (path, slug, expected) => {
    expect(natureLink(path, slug)).toBe(expected);
  });
});

describe('shell helpers', () => {
  it('names the backup after the UTC day', () => {
    expect(backupFileName(new Date('2025-03-05T23:30:00Z'))).toBe('backup_korvel_2025-03-05.sql');
    expect(backupFileName(new Date('2025-03-05T23:30:00-02:00'))).toBe('backup_korvel_2025-03-06.sql');
  });

  it.each([
    ['/carburant/produits/list', 'stock'],
    ['/ventes/historique', 'vente'],
    ['/users/list', 'user'],
    ['/comptabilite/journal', 'compta'],
    ['/expenses/dashboard', 'compta'],
    ['/credits/list', 'compta'],
    ['/accueil', null],
  ])('opens the side-menu group of %s', (url, group) => {
    expect(groupForUrl(url)).toBe(group);
  });
});
