import { MenuLink, TopMenuItem, everyone, roles } from './menu.model';
import { productEntries, salesEntries } from './side-menu';

const ADMINS_AND_MANAGER = roles('admin', 'gestionnaire', 'admin1');

const finance = (label: string, icon: string, target: MenuLink['target']): MenuLink => ({
  kind: 'link',
  label,
  icon,
  target,
  show: everyone,
});

/** Navigation shown in the title bar while the side menu is hidden. */
export const TOP_MENU: readonly TopMenuItem[] = [
  { kind: 'link', label: 'Tableau de bord', shortLabel: 'Bord', icon: 'bi-grid-1x2', target: { absolute: '/accueil' }, exact: true, show: roles('admin', 'gestionnaire', 'comptable', 'admin1') },
  { kind: 'link', label: 'Vente', icon: 'bi-lightning-charge', target: { sale: true }, show: roles('vendeur', 'gestionnaire', 'admin1') },
  { kind: 'group', key: 'stock', label: 'Produits', icon: 'bi-box-seam', show: ADMINS_AND_MANAGER, entries: productEntries(true) },
  { kind: 'group', key: 'vente', label: 'Ventes', icon: 'bi-cart3', show: everyone, entries: salesEntries(true) },
  { kind: 'link', label: 'Clients', icon: 'bi-people', target: { nature: 'clients/index' }, show: ADMINS_AND_MANAGER },
  {
    kind: 'group',
    key: 'admin',
    label: 'Administration',
    shortLabel: 'Admin',
    icon: 'bi-person-badge',
    show: ADMINS_AND_MANAGER,
    entries: [
      { kind: 'link', label: ' Liste des comptes ', icon: 'bi-list-ul', target: { nature: 'users/list' }, show: everyone },
      { kind: 'link', label: ' Nouvel utilisateur ', icon: 'bi-person-plus', target: { nature: 'users/new' }, show: everyone },
      { kind: 'link', label: ' Mes boutiques ', icon: 'bi-shop', target: { absolute: '/boutiques' }, show: roles('admin') },
      { kind: 'link', label: ' Sauvegarder la Base ', icon: 'bi-database-down', target: { action: 'backup' }, show: roles('admin') },
    ],
  },
  {
    kind: 'group',
    key: 'compta',
    label: 'Finances',
    icon: 'bi-cash-coin',
    show: roles('admin', 'comptable', 'gestionnaire'),
    entries: [
      finance(' Clôture Caisse & Billetage ', 'bi-safe', { absolute: '/caisse/cloture' }),
      finance(' Rapports & Stats ', 'bi-journal-text', { nature: 'rapports' }),
      finance(' Dépenses & Frais ', 'bi-wallet2', { nature: 'expenses' }),
      finance(' Balance Âgée & Débiteurs ', 'bi-hourglass-split', { nature: 'credits/debtors' }),
      finance(' Suivi des crédits ', 'bi-credit-card', { nature: 'credits/list' }),
      finance(' Journal général SYSCOHADA ', 'bi-journal-bookmark', { nature: 'comptabilite/journal' }),
      finance(' Grand Livre ', 'bi-book', { nature: 'comptabilite/grand-livre' }),
      finance(' Balance des comptes ', 'bi-columns-gap', { nature: 'comptabilite/balance' }),
      finance(' Compte de résultat ', 'bi-clipboard-data', { nature: 'comptabilite/compte-resultat' }),
      finance(' Bilan SYSCOHADA ', 'bi-bank', { nature: 'comptabilite/bilan' }),
    ],
  },
  {
    kind: 'group',
    key: 'config',
    label: 'Configuration',
    shortLabel: 'Config',
    icon: 'bi-gear',
    show: everyone,
    entries: [
      { kind: 'link', label: " Gestion de l'année ", icon: 'bi-calendar3', target: { absolute: '/annee' }, show: roles('admin') },
      { kind: 'link', label: ' Plan de comptes SYSCOHADA ', icon: 'bi-diagram-3', target: { nature: 'comptabilite/plan-comptable' }, show: roles('admin', 'comptable') },
      { kind: 'link', label: ' Paramètres ', icon: 'bi-sliders', target: { nature: 'profils' }, show: everyone },
    ],
  },
];
