import { MenuLink, TopMenuItem, everyone, except, roles } from './menu.model';
import { productEntries, salesEntries } from './side-menu';

const ADMINS_AND_MANAGER = roles('admin', 'gestionnaire', 'admin1');

const link = (label: string, icon: string, target: MenuLink['target'], only?: MenuLink['only']): MenuLink => ({
  kind: 'link',
  label,
  icon,
  target,
  ...(only ? { only } : {}),
});

/** Navigation shown in the title bar while the side menu is hidden; its links follow the routes' rules as the side menu's do. */
export const TOP_MENU: readonly TopMenuItem[] = [
  { kind: 'link', label: 'Tableau de bord', shortLabel: 'Bord', icon: 'bi-grid-1x2', target: { absolute: '/accueil' }, exact: true, only: except('vendeur') },
  { kind: 'link', label: 'Vente', icon: 'bi-lightning-charge', target: { sale: true }, only: except('admin') },
  { kind: 'group', key: 'stock', label: 'Produits', icon: 'bi-box-seam', show: ADMINS_AND_MANAGER, entries: productEntries(true) },
  { kind: 'group', key: 'vente', label: 'Ventes', icon: 'bi-cart3', show: everyone, entries: salesEntries(true) },
  link('Clients', 'bi-people', { nature: 'clients/index' }),
  {
    kind: 'group',
    key: 'admin',
    label: 'Administration',
    shortLabel: 'Admin',
    icon: 'bi-person-badge',
    show: ADMINS_AND_MANAGER,
    entries: [
      link(' Liste des comptes ', 'bi-list-ul', { nature: 'users/list' }),
      link(' Nouvel utilisateur ', 'bi-person-plus', { nature: 'users/new' }),
      link(' Mes boutiques ', 'bi-shop', { absolute: '/boutiques' }, except('admin1')),
      link(' Sauvegarder la Base ', 'bi-database-down', { action: 'backup' }, roles('admin')),
    ],
  },
  {
    kind: 'group',
    key: 'compta',
    label: 'Finances',
    icon: 'bi-cash-coin',
    show: roles('admin', 'admin1', 'comptable', 'gestionnaire'),
    entries: [
      link(' Clôture Caisse & Billetage ', 'bi-safe', { absolute: '/caisse/cloture' }),
      link(' Rapports & Stats ', 'bi-journal-text', { nature: 'rapports' }),
      link(' Dépenses & Frais ', 'bi-wallet2', { nature: 'expenses' }),
      link(' Balance Âgée & Débiteurs ', 'bi-hourglass-split', { nature: 'credits/debtors' }),
      link(' Suivi des crédits ', 'bi-credit-card', { nature: 'credits/list' }),
      link(' Journal général SYSCOHADA ', 'bi-journal-bookmark', { nature: 'comptabilite/journal' }),
      link(' Grand Livre ', 'bi-book', { nature: 'comptabilite/grand-livre' }),
      link(' Balance des comptes ', 'bi-columns-gap', { nature: 'comptabilite/balance' }),
      link(' Compte de résultat ', 'bi-clipboard-data', { nature: 'comptabilite/compte-resultat' }),
      link(' Bilan SYSCOHADA ', 'bi-bank', { nature: 'comptabilite/bilan' }),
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
      link(" Gestion de l'année ", 'bi-calendar3', { absolute: '/annee' }),
      link(' Plan de comptes SYSCOHADA ', 'bi-diagram-3', { nature: 'comptabilite/plan-comptable' }),
      link(' Paramètres ', 'bi-sliders', { nature: 'profils' }),
    ],
  },
];
