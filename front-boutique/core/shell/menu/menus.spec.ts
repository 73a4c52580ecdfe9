import { MenuContext, MenuLink, SideMenuItem, TopMenuItem, visibleItems } from './menu.model';
import { SIDE_MENU } from './side-menu';
import { TOP_MENU } from './top-menu';

function context(role: string, permissions: Record<string, boolean> = {}, nature: string | null = 'default'): MenuContext {
  const ownerLike = role === 'admin';
  return { role, nature, can: (key) => ownerLike || (permissions[key] ?? (key === 'can_view_ca' && role === 'comptable')) };
}

/** The menu as the user reads it: sections, links, and each group heading followed by its entries. */
function outline(items: ReadonlyArray<SideMenuItem | TopMenuItem>): string[] {
  return items.flatMap((item) =>
    item.kind === 'group' ? [`[${item.label}]`, ...item.entries.map((e: MenuLink) => `  ${e.label.trim()}`)] : [item.label.trim()],
  );
}

describe('side menu', () => {
  it('of a vendeur', () => {
    expect(outline(visibleItems(SIDE_MENU, context('vendeur')))).toEqual([
      'Faire une vente',
      'Stock & Boutique',
      '[Ventes]',
      '  Nouvelle vente',
      '  Factures Pro-forma',
      '  Bordereaux de livraison',
      'Finance & Compta',
      '[Rapport & Stats]',
      '  Facturations',
      '[Comptabilité]',
    ]);
    const withTurnover = outline(visibleItems(SIDE_MENU, context('vendeur', { can_view_ca: true })));
    expect(withTurnover).toContain("  Chiffre d'Affaires");
  });

  it('of a comptable', () => {
    expect(outline(visibleItems(SIDE_MENU, context('comptable')))).toEqual([
      'Tableau de bord',
      '[Ventes]',
      'Finance & Compta',
      '[Rapport & Stats]',
      "  Chiffre d'Affaires",
      '  Facturations',
      '  Mouvement global',
      '[Comptabilité]',
      '  Journal général',
      '  Grand livre',
      '  Balance générale',
      '  Compte de résultat',
      '  Bilan comptable',
    ]);
    expect(outline(visibleItems(SIDE_MENU, context('comptable', { can_view_ca: false })))).not.toContain("  Chiffre d'Affaires");
  });

  it('shows the nature extras only in their nature', () => {
    const fuel = outline(visibleItems(SIDE_MENU, context('gestionnaire', {}, 'carburant')));
    expect(fuel).toContain('  Gestion des pompes');
    expect(fuel).not.toContain('  Alertes Expiration');
    expect(outline(visibleItems(SIDE_MENU, context('admin1', {}, 'alimentation')))).toContain('  Alertes Expiration');
  });

  it('gives the owner the configuration entries and the boutiques, not the quick sale', () => {
    const owner = outline(visibleItems(SIDE_MENU, context('admin')));
    expect(owner).toEqual(expect.arrayContaining(['Mes boutiques', 'Configuration', 'Sauvegarde Base SQL', '  Réapprovisionnement']));
    expect(owner).not.toContain('Faire une vente');
    const admin1 = outline(visibleItems(SIDE_MENU, context('admin1')));
    expect(admin1).not.toContain('Mes boutiques');
    expect(admin1).not.toContain('  Réapprovisionnement');
  });
});

describe('top navigation', () => {
  it('of a comptable', () => {
    expect(outline(visibleItems(TOP_MENU, context('comptable')))).toEqual([
      'Tableau de bord',
      '[Ventes]',
      '[Finances]',
      'Clôture Caisse & Billetage',
      'Rapports & Stats',
      'Dépenses & Frais',
      'Balance Âgée & Débiteurs',
      'Suivi des crédits',
      'Journal général SYSCOHADA',
      'Grand Livre',
      'Balance des comptes',
      'Compte de résultat',
      'Bilan SYSCOHADA',
      '[Configuration]',
      'Plan de comptes SYSCOHADA',
      'Paramètres',
    ].map((label) => (label.startsWith('[') || ['Tableau de bord'].includes(label) ? label : `  ${label}`)));
  });

  it('keeps the backup and the boutiques for the owner', () => {
    const manager = outline(visibleItems(TOP_MENU, context('gestionnaire')));
    expect(manager).toContain('[Administration]');
    expect(manager).not.toContain('  Sauvegarder la Base');
    expect(outline(visibleItems(TOP_MENU, context('admin')))).toEqual(expect.arrayContaining(['  Sauvegarder la Base', '  Mes boutiques', "  Gestion de l'année"]));
  });
});
