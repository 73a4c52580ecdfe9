import { NATURES } from '../../../natures/natures';
import { MenuLink, SideMenuItem, everyone, nature, permission, roles } from './menu.model';

const ADMINS_AND_MANAGER = roles('admin', 'gestionnaire', 'admin1');
const FINANCE = roles('admin', 'comptable', 'gestionnaire', 'vendeur', 'admin1');
const ACCOUNTING = roles('admin', 'admin1', 'comptable', 'gestionnaire');
const CONFIG = roles('admin', 'admin1');

/** The entries a nature adds to the product entries, shown in its boutiques only. */
function natureEntries(l: (label: string) => string): MenuLink[] {
  return NATURES.flatMap((n) =>
    (n.menu ?? []).map((e): MenuLink => ({ kind: 'link', label: l(e.label), icon: e.icon, target: { nature: e.path }, show: nature(n.slug) })),
  );
}

/** The product entries, shared by the side menu group and the top drop-down. */
export function productEntries(padded: boolean): MenuLink[] {
  const l = (label: string) => (padded ? ` ${label} ` : label);
  return [
    { kind: 'link', label: l('Liste des produits'), icon: 'bi-box-seam', target: { nature: 'produits/list' }, show: everyone },
    ...natureEntries(l),
    { kind: 'link', label: l('Nouveau produit'), icon: 'bi-plus-square', target: { nature: 'produits/new' }, show: everyone },
    { kind: 'link', label: l('Réapprovisionnement'), icon: 'bi-arrow-repeat', target: { nature: 'produits/reappro' }, show: permission('can_reappro') },
    { kind: 'link', label: l('Transferts Inter-Boutiques'), icon: 'bi-arrow-left-right', target: { nature: 'produits/transferts' }, show: everyone },
    { kind: 'link', label: l('Catégories'), icon: 'bi-tags', target: { nature: 'produits/categories' }, show: everyone },
  ];
}

/** The sales entries, shared by the side menu group and the top drop-down. */
export function salesEntries(padded: boolean): MenuLink[] {
  const l = (label: string) => (padded ? ` ${label} ` : label);
  const sellers = roles('admin', 'vendeur', 'gestionnaire', 'admin1');
  return [
    { kind: 'link', label: l('Nouvelle vente'), icon: 'bi-cart-plus', target: { sale: true }, show: roles('vendeur', 'admin', 'admin1') },
    { kind: 'link', label: l('Factures Pro-forma'), icon: 'bi-file-earmark-text', target: { nature: 'ventes/proformas' }, show: sellers },
    { kind: 'link', label: l('Bordereaux de livraison'), icon: 'bi-truck', target: { nature: 'ventes/bordereaux' }, show: sellers },
    { kind: 'link', label: l('Historique des ventes'), icon: 'bi-clock-history', target: { nature: 'ventes/historique' }, show: ADMINS_AND_MANAGER },
  ];
}

export const SIDE_MENU: readonly SideMenuItem[] = [
  { kind: 'link', label: 'Tableau de bord', icon: 'bi-grid-1x2', target: { absolute: '/accueil' }, exact: true, show: roles('admin', 'gestionnaire', 'comptable', 'admin1') },
  { kind: 'link', label: 'Faire une vente', tag: 'Rapide', icon: 'bi-lightning-charge', target: { sale: true }, show: roles('vendeur', 'gestionnaire', 'admin1') },
  { kind: 'section', label: ' Stock & Boutique', show: roles('admin', 'gestionnaire', 'vendeur', 'admin1') },
  { kind: 'group', key: 'stock', label: 'Produits', icon: 'bi-box-seam', show: ADMINS_AND_MANAGER, entries: productEntries(false) },
  { kind: 'group', key: 'vente', label: 'Ventes', icon: 'bi-cart3', show: everyone, entries: salesEntries(false) },
  { kind: 'link', label: 'Clients', icon: 'bi-people', target: { nature: 'clients/index' }, show: ADMINS_AND_MANAGER },
  { kind: 'section', label: 'Administration ', show: ADMINS_AND_MANAGER },
  {
    kind: 'group',
    key: 'user',
    label: 'Utilisateurs',
    icon: 'bi-person-badge',
    show: ADMINS_AND_MANAGER,
    entries: [
      { kind: 'link', label: 'Liste des comptes', icon: 'bi-list-ul', target: { nature: 'users/list' }, show: everyone },
      { kind: 'link', label: 'Nouveau personnel', icon: 'bi-person-plus', target: { nature: 'users/new' }, show: ADMINS_AND_MANAGER },
    ],
  },
  { kind: 'link', label: 'Mes boutiques', icon: 'bi-shop', target: { absolute: '/boutiques' }, show: roles('admin') },
  { kind: 'section', label: 'Finance & Compta', show: FINANCE },
  {
    kind: 'group',
    key: 'stats',
    label: 'Rapport & Stats',
    icon: 'bi-bar-chart-line',
    show: FINANCE,
    entries: [
      { kind: 'link', label: "Chiffre d'Affaires", icon: 'bi-graph-up-arrow', target: { nature: 'comptabilite/compta-ca' }, show: permission('can_view_ca') },
      { kind: 'link', label: 'Facturations', icon: 'bi-receipt', target: { nature: 'comptabilite/compta-facture' }, show: FINANCE },
      { kind: 'link', label: 'Gestion des dépenses', icon: 'bi-wallet2', target: { nature: 'expenses/dashboard' }, show: ADMINS_AND_MANAGER },
      { kind: 'link', label: 'Gestion des crédits', icon: 'bi-credit-card', target: { nature: 'credits/list' }, show: ADMINS_AND_MANAGER },
      { kind: 'link', label: 'Rapports journaliers', icon: 'bi-journal-text', target: { nature: 'rapports' }, show: ADMINS_AND_MANAGER },
      { kind: 'link', label: 'Mouvement global', icon: 'bi-arrow-down-up', target: { nature: 'comptabilite/compta-inventaire' }, show: roles('admin', 'admin1', 'comptable') },
    ],
  },
  {
    kind: 'group',
    key: 'compta',
    label: 'Comptabilité',
    icon: 'bi-calculator',
    show: FINANCE,
    entries: [
      { kind: 'link', label: 'Journal général', icon: 'bi-journal-bookmark', target: { nature: 'comptabilite/journal' }, show: ACCOUNTING },
      { kind: 'link', label: 'Grand livre', icon: 'bi-book', target: { nature: 'comptabilite/grand-livre' }, show: ACCOUNTING },
      { kind: 'link', label: 'Balance générale', icon: 'bi-columns-gap', target: { nature: 'comptabilite/balance' }, show: ACCOUNTING },
      { kind: 'link', label: 'Compte de résultat', icon: 'bi-clipboard-data', target: { nature: 'comptabilite/compte-resultat' }, show: ACCOUNTING },
      { kind: 'link', label: 'Bilan comptable', icon: 'bi-bank', target: { nature: 'comptabilite/bilan' }, show: ACCOUNTING },
    ],
  },
  { kind: 'section', label: 'Configuration', show: CONFIG },
  { kind: 'link', label: "Gestion de l'année", icon: 'bi-calendar3', target: { absolute: '/annee' }, show: CONFIG },
  { kind: 'link', label: 'Plan de comptes', icon: 'bi-diagram-3', target: { nature: 'comptabilite/plan-comptable' }, show: CONFIG },
  { kind: 'link', label: 'Paramètres', icon: 'bi-gear', target: { nature: 'profils' }, show: CONFIG },
  { kind: 'link', label: 'Sauvegarde Base SQL', icon: 'bi-database-down', target: { action: 'backup' }, show: CONFIG },
];
