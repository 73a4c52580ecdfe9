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
