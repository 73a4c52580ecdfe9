import { Routes } from '@angular/router';
import { RULES } from './default.routes';
import { exact, guardedGroup, redirect, screen } from './route-builders';

/*
 * Entries every nature route set carries after its own screens. They open the same screens as
 * the default list under the same addresses, so they take the default list's access rules.
 */

export const SHARED_PRODUCT_ROUTES: Routes = [
  screen('categories', 'CatCreateComponent', RULES.productEdit),
  screen('reappro', 'ReapproIndexComponent', RULES.reappro),
];

/** Children of `vente` after the nature's sale screen. */
export const SHARED_SALE_ROUTES: Routes = [
  screen('historique', 'HistoriqueComponent', RULES.salesRead),
  screen('proformas', 'ProformaListComponent', RULES.salesRead),
  screen('bordereaux', 'BordereauListComponent', RULES.salesRead),
  screen('bordereau/:id', 'CreditDetailComponent', RULES.salesRead),
];

export const SHARED_SALES_ROUTES: Routes = [
  {
    path: 'ventes',
    children: [redirect('', 'historique'), ...SHARED_SALE_ROUTES],
  },
  screen('proformas', 'ProformaListComponent', RULES.salesRead),
  screen('bordereaux', 'BordereauListComponent', RULES.salesRead),
  screen('bordereau/:id', 'CreditDetailComponent', RULES.salesRead),
  screen('historique', 'HistoriqueComponent', RULES.salesRead),
  screen('historique-ventes', 'HistoriqueComponent', RULES.salesRead),
];

export const SHARED_MANAGEMENT_ROUTES: Routes = [
  {
    path: 'users',
    children: [
      screen('list', 'GestionPersonnelComponent', RULES.manager),
      screen('new', 'UserCreateComponent', RULES.owner),
    ],
  },
  {
    path: 'comptabilite',
    children: [
      screen('compta-ca', 'ComptaCAComponent', RULES.turnover),
      screen('compta-facture', 'ComptaFactureComponent', RULES.invoicing),
      screen('compta-inventaire', 'ComptaInventaireComponent', RULES.inventory),
      screen('plan-comptable', 'PlanComptableComponent', RULES.accounting),
      screen('journal', 'JournalEcrituresComponent', RULES.accounting),
      screen('grand-livre', 'GrandLivreComponent', RULES.accounting),
      screen('balance', 'BalanceGeneraleComponent', RULES.accounting),
      screen('compte-resultat', 'CompteResultatComponent', RULES.accounting),
      screen('bilan', 'BilanComponent', RULES.accounting),
    ],
  },
  guardedGroup('expenses', RULES.manager, [
      redirect('', 'dashboard'),
      screen('dashboard', 'ExpenseDashboardComponent'),
      screen('list', 'ExpenseListComponent'),
      screen('create', 'ExpenseFormComponent'),
      screen('edit/:id', 'ExpenseFormComponent'),
  ]),
  { path: 'credits', children: [screen('list', 'CreditListComponent')] },
  {
    path: 'rapports',
    children: [
      exact(screen('', 'RapportsListComponent', RULES.manager)),
      screen('generer', 'RapportGenerateComponent', RULES.manager),
    ],
  },
  {
    path: 'clients',
    children: [
      screen('index', 'ListClientComponent', RULES.manager),
      screen('fidele', 'ClientFideleComponent', RULES.manager),
    ],
  },
  screen('profils', 'ProfilsComponent', RULES.profils),
];
