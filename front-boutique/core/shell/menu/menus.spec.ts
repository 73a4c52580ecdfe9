import { provideHttpClient } from '@angular/common/http';
import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { AuthService } from '../../auth/auth.service';
import { MenuContext, MenuLink, SideMenuItem, TopMenuItem, menuContext, visibleItems } from './menu.model';
import { SIDE_MENU } from './side-menu';
import { TOP_MENU } from './top-menu';

/** The context of a session signed in with this role and these stored permissions, as the shell builds it. */
function context(role: string, permissions: Record<string, boolean> = {}, nature: string | null = 'default'): MenuContext {
  localStorage.setItem('user_role', role);
  localStorage.setItem('user_permissions', JSON.stringify(permissions));
  return menuContext(role, nature, TestBed.inject(AuthService));
}

/** The menu as the user reads it: sections, links, and each group heading followed by its entries. */
function outline(items: ReadonlyArray<SideMenuItem | TopMenuItem>): string[] {
  return items.flatMap((item) =>
    item.kind === 'group' ? [`[${item.label}]`, ...item.entries.map((e: MenuLink) => `  ${e.label.trim()}`)] : [item.label.trim()],
  );
}

const side = (ctx: MenuContext) => outline(visibleItems(SIDE_MENU, ctx));
const top = (ctx: MenuContext) => outline(visibleItems(TOP_MENU, ctx));

beforeEach(() => {
  TestBed.configureTestingModule({
    providers: [provideRouter([]), provideHttpClient(), { provide: ToastrService, useValue: {} }],
  });
});

describe('side menu', () => {
  it('of a vendeur', () => {
    expect(side(context('vendeur'))).toEqual([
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
    expect(side(context('vendeur', { can_view_ca: true }))).toContain("  Chiffre d'Affaires");
  });

  it('of a comptable, with the chart of accounts the accounting rule opens to them', () => {
    expect(side(context('comptable'))).toEqual([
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
      'Plan de comptes',
    ]);
    expect(side(context('comptable', { can_view_ca: false }))).not.toContain("  Chiffre d'Affaires");
  });

  it('of a gestionnaire: no staff creation, which only administrators may open; the stock movements and the chart of accounts', () => {
    const manager = side(context('gestionnaire'));
    expect(manager).toEqual(expect.arrayContaining(['[Utilisateurs]', '  Liste des comptes', '  Mouvement global', 'Plan de comptes']));
    expect(manager).not.toContain('  Nouveau personnel');
    expect(manager).not.toContain('  Réapprovisionnement');
    expect(side(context('gestionnaire', { can_reappro: true }))).toContain('  Réapprovisionnement');
  });

  it('shows the nature extras only in their nature', () => {
    const fuel = side(context('gestionnaire', {}, 'carburant'));
    expect(fuel).toContain('  Gestion des pompes');
    expect(fuel).not.toContain('  Alertes Expiration');
    expect(side(context('admin1', {}, 'alimentation'))).toContain('  Alertes Expiration');
  });

  it('gives the owner the configuration entries and the boutiques, not the quick sale', () => {
    const owner = side(context('admin'));
    expect(owner).toEqual(expect.arrayContaining(['Mes boutiques', 'Configuration', 'Sauvegarde Base SQL', '  Réapprovisionnement', '  Nouveau personnel']));
    expect(owner).not.toContain('Faire une vente');
    const admin1 = side(context('admin1'));
    expect(admin1).toEqual(expect.arrayContaining(['Faire une vente', '  Nouveau personnel', "Gestion de l'année"]));
    expect(admin1).not.toContain('Mes boutiques');
    // The second administrator replenishes only with the permission, as the route decides.
    expect(admin1).not.toContain('  Réapprovisionnement');
  });
});

describe('top navigation', () => {
  it('of a comptable: only the finance screens the routes open to them', () => {
    expect(top(context('comptable'))).toEqual([
      'Tableau de bord',
      '[Ventes]',
      '[Finances]',
      '  Balance Âgée & Débiteurs',
      '  Suivi des crédits',
      '  Journal général SYSCOHADA',
      '  Grand Livre',
      '  Balance des comptes',
      '  Compte de résultat',
      '  Bilan SYSCOHADA',
      '[Configuration]',
      '  Plan de comptes SYSCOHADA',
      '  Paramètres',
    ]);
  });

  it('keeps staff creation, the backup and the boutiques for the administrators', () => {
    const manager = top(context('gestionnaire'));
    expect(manager).toEqual(expect.arrayContaining(['[Administration]', '  Liste des comptes', '  Clôture Caisse & Billetage', '  Plan de comptes SYSCOHADA']));
    expect(manager).not.toContain('  Nouvel utilisateur');
    expect(manager).not.toContain('  Sauvegarder la Base');
    expect(manager).not.toContain("  Gestion de l'année");
    expect(top(context('admin'))).toEqual(expect.arrayContaining(['  Nouvel utilisateur', '  Sauvegarder la Base', '  Mes boutiques', "  Gestion de l'année"]));
    const admin1 = top(context('admin1'));
    expect(admin1).toEqual(expect.arrayContaining(['  Nouvel utilisateur', '[Finances]', '  Journal général SYSCOHADA', "  Gestion de l'année"]));
    expect(admin1).not.toContain('  Mes boutiques');
  });
});
