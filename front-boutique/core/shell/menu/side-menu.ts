import { NATURES } from '../../../natures/natures';
import { MenuLink, SideMenuItem, everyone, except, nature, roles } from './menu.model';

/*
 * A link is shown to whoever the route guard lets open its screen: the access rules live in the
 * route tables alone. `only` narrows a few shortcuts the menu offers some roles elsewhere.
 */

const ADMINS_AND_MANAGER = roles('admin', 'gestionnaire', 'admin1');
const FINANCE = roles('admin', 'comptable', 'gestionnaire', 'vendeur', 'admin1');
const CONFIG = roles('admin', 'admin1');
/** The owner's boutiques stay out of the second administrator's menus. */
const NOT_ADMIN1 = except('admin1');

/** The entries a nature adds to the product entries, shown in its boutiques only. */
function natureEntries(l: (label: string) => string): MenuLink[] {
  return NATURES.flatMap((n) =>
    (n.menu ?? []).map((e): MenuLink => ({ kind: 'link', label: l(e.label), icon: e.icon, target: { nature: e.path }, only: nature(n.slug) })),
  );
}

/** The product entries, shared by the side menu group and the top drop-down. */
export function productEntries(padded: boolean): MenuLink[] {
  const l = (label: string) => (padded ? ` ${label} ` : label);
  return [
    { kind: 'link', label: l('Liste des produits'), icon: 'bi-box-seam', target: { nature: 'produits/list' } },
    ...natureEntries(l),
    { kind: 'link', label: l('Nouveau produit'), icon: 'bi-plus-square', target: { nature: 'produits/new' } },
    { kind: 'link', label: l('Réapprovisionnement'), icon: 'bi-arrow-repeat', target: { nature: 'produits/reappro' } },
    { kind: 'link', label: l('Transferts Inter-Boutiques'), icon: 'bi-arrow-left-right', target: { nature: 'produits/transferts' } },
    { kind: 'link', label: l('Catégories'), icon: 'bi-tags', target: { nature: 'produits/categories' } },
  ];
}

/** The sales entries, shared by the side menu group and the top drop-down. */
export function salesEntries(padded: boolean): MenuLink[] {
  const l = (label: string) => (padded ? ` ${label} ` : label);
  // The manager sells from the quick-sale shortcut; the accountant reads sales in the accounting screens.
  return [
    { kind: 'link', label: l('Nouvelle vente'), icon: 'bi-cart-plus', target: { sale: true }, only: except('gestionnaire') },
    { kind: 'link', label: l('Factures Pro-forma'), icon: 'bi-file-earmark-text', target: { nature: 'ventes/proformas' }, only: except('comptable') },
    { kind: 'link', label: l('Bordereaux de livraison'), icon: 'bi-truck', target: { nature: 'ventes/bordereaux' }, only: except('comptable') },
    { kind: 'link', label: l('Historique des ventes'), icon: 'bi-clock-history', target: { nature: 'ventes/historique' }, only: except('vendeur', 'comptable') },
  ];
}

export const SIDE_MENU: readonly SideMenuItem[] = [
  // A seller's home is the sale.
  { kind: 'link', label: 'Tableau de bord', icon: 'bi-grid-1x2', target: { absolute: '/accueil' }, exact: true, only: except('vendeur') },
  // The owner sells from the sales group.
  { kind: 'link', label: 'Faire une vente', tag: 'Rapide', icon: 'bi-lightning-charge', target: { sale: true }, only: except('admin') },
  { kind: 'section', label: ' Stock & Boutique', show: roles('admin', 'gestionnaire', 'vendeur', 'admin1') },
  { kind: 'group', key: 'stock', label: 'Produits', icon: 'bi-box-seam', show: ADMINS_AND_MANAGER, entries: productEntries(false) },
  { kind: 'group', key: 'vente', label: 'Ventes', icon: 'bi-cart3', show: everyone, entries: salesEntries(false) },
  { kind: 'link', label: 'Clients', icon: 'bi-people', target: { nature: 'clients/index' } },
  { kind: 'section', label: 'Administration ', show: ADMINS_AND_MANAGER },
  {
    kind: 'group',
    key: 'user',
    label: 'Utilisateurs',
    icon: 'bi-person-badge',
    show: ADMINS_AND_MANAGER,
    entries: [
      { kind: 'link', label: 'Liste des comptes', icon: 'bi-list-ul', target: { nature: 'users/list' } },
      { kind: 'link', label: 'Nouveau personnel', icon: 'bi-person-plus', target: { nature: 'users/new' } },
    ],
  },
  { kind: 'link', label: 'Mes boutiques', icon: 'bi-shop', target: { absolute: '/boutiques' }, only: NOT_ADMIN1 },
  { kind: 'section', label: 'Finance & Compta', show: FINANCE },
  {
    kind: 'group',
    key: 'stats',
    label: 'Rapport & Stats',
    icon: 'bi-bar-chart-line',
    show: FINANCE,
    entries: [
      { kind: 'link', label: "Chiffre d'Affaires", icon: 'bi-graph-up-arrow', target: { nature: 'comptabilite/compta-ca' } },
      { kind: 'link', label: 'Facturations', icon: 'bi-receipt', target: { nature: 'comptabilite/compta-facture' } },
      { kind: 'link', label: 'Gestion des dépenses', icon: 'bi-wallet2', target: { nature: 'expenses/dashboard' } },
      // Every session may open the credits; the menu offers them to those who collect them.
      { kind: 'link', label: 'Gestion des crédits', icon: 'bi-credit-card', target: { nature: 'credits/list' }, only: except('vendeur', 'comptable') },
      { kind: 'link', label: 'Rapports journaliers', icon: 'bi-journal-text', target: { nature: 'rapports' } },
      { kind: 'link', label: 'Mouvement global', icon: 'bi-arrow-down-up', target: { nature: 'comptabilite/compta-inventaire' } },
    ],
  },
  {
    kind: 'group',
    key: 'compta',
    label: 'Comptabilité',
    icon: 'bi-calculator',
    show: FINANCE,
    entries: [
      { kind: 'link', label: 'Journal général', icon: 'bi-journal-bookmark', target: { nature: 'comptabilite/journal' } },
      { kind: 'link', label: 'Grand livre', icon: 'bi-book', target: { nature: 'comptabilite/grand-livre' } },
      { kind: 'link', label: 'Balance générale', icon: 'bi-columns-gap', target: { nature: 'comptabilite/balance' } },
      { kind: 'link', label: 'Compte de résultat', icon: 'bi-clipboard-data', target: { nature: 'comptabilite/compte-resultat' } },
      { kind: 'link', label: 'Bilan comptable', icon: 'bi-bank', target: { nature: 'comptabilite/bilan' } },
    ],
  },
  { kind: 'section', label: 'Configuration', show: CONFIG },
  { kind: 'link', label: "Gestion de l'année", icon: 'bi-calendar3', target: { absolute: '/annee' } },
  { kind: 'link', label: 'Plan de comptes', icon: 'bi-diagram-3', target: { nature: 'comptabilite/plan-comptable' } },
  // The others open their profile from the account menu.
  { kind: 'link', label: 'Paramètres', icon: 'bi-gear', target: { nature: 'profils' }, only: CONFIG },
  { kind: 'link', label: 'Sauvegarde Base SQL', icon: 'bi-database-down', target: { action: 'backup' }, only: CONFIG },
];
