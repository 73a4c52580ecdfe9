import { Type } from '@angular/core';

type ScreenLoader = () => Promise<Type<unknown>>;

/** Every screen the route table can open, loaded on demand. */
export const SCREENS = {
  // Generic screens
  DashboardComponent: () => import('../../management/dashboard/dashboard/dashboard.component').then((m) => m.DashboardComponent),
  VenteCreateComponent: () => import('../../sales/pos/vente-create/vente-create.component').then((m) => m.VenteCreateComponent),
  ProdIndexComponent: () => import('../../sales/products/prod-index/prod-index.component').then((m) => m.ProdIndexComponent),
  ProdListComponent: () => import('../../sales/products/prod-list/prod-list.component').then((m) => m.ProdListComponent),
  ProdCreateComponent: () => import('../../sales/products/prod-create/prod-create.component').then((m) => m.ProdCreateComponent),
  ProdDetailComponent: () => import('../../sales/products/prod-detail/prod-detail.component').then((m) => m.ProdDetailComponent),
  ProdFactureComponent: () => import('../../sales/invoice/prod-facture/prod-facture.component').then((m) => m.ProdFactureComponent),
  TransfertListComponent: () => import('../../sales/stock/transfert-list/transfert-list.component').then((m) => m.TransfertListComponent),
  CatCreateComponent: () => import('../../sales/categories/cat-create/cat-create.component').then((m) => m.CatCreateComponent),
  ReapproIndexComponent: () => import('../../sales/stock/reappro-index/reappro-index.component').then((m) => m.ReapproIndexComponent),
  HistoriqueComponent: () => import('../../sales/history/historique/historique.component').then((m) => m.HistoriqueComponent),
  ProformaListComponent: () => import('../../sales/history/proforma-list/proforma-list.component').then((m) => m.ProformaListComponent),
  BordereauListComponent: () => import('../../sales/history/bordereau-list/bordereau-list.component').then((m) => m.BordereauListComponent),
  CreditDetailComponent: () => import('../../sales/credit/credit-detail/credit-detail.component').then((m) => m.CreditDetailComponent),
  CreditListComponent: () => import('../../sales/credit/credit-list/credit-list.component').then((m) => m.CreditListComponent),
  DebtorListComponent: () => import('../../sales/credit/debtor-list/debtor-list.component').then((m) => m.DebtorListComponent),
  ComptaCAComponent: () => import('../../management/turnover/compta-ca/compta-ca.component').then((m) => m.ComptaCAComponent),
  ComptaInventaireComponent: () =>
    import('../../management/turnover/compta-inventaire/compta-inventaire.component').then((m) => m.ComptaInventaireComponent),
  ComptaFactureComponent: () =>
    import('../../management/turnover/compta-facture/compta-facture.component').then((m) => m.ComptaFactureComponent),
  PlanComptableComponent: () =>
    import('../../management/accounting/plan-comptable/plan-comptable.component').then((m) => m.PlanComptableComponent),
  JournalEcrituresComponent: () =>
    import('../../management/accounting/journal-ecritures/journal-ecritures.component').then((m) => m.JournalEcrituresComponent),
  GrandLivreComponent: () => import('../../management/accounting/grand-livre/grand-livre.component').then((m) => m.GrandLivreComponent),
  BalanceGeneraleComponent: () =>
    import('../../management/accounting/balance-generale/balance-generale.component').then((m) => m.BalanceGeneraleComponent),
  CompteResultatComponent: () =>
    import('../../management/accounting/compte-resultat/compte-resultat.component').then((m) => m.CompteResultatComponent),
  BilanComponent: () => import('../../management/accounting/bilan/bilan.component').then((m) => m.BilanComponent),
  ExpenseDashboardComponent: () =>
    import('../../management/expenses/expense-dashboard/expense-dashboard.component').then((m) => m.ExpenseDashboardComponent),
  ExpenseListComponent: () => import('../../management/expenses/expense-list/expense-list.component').then((m) => m.ExpenseListComponent),
  ExpenseFormComponent: () => import('../../management/expenses/expense-form/expense-form.component').then((m) => m.ExpenseFormComponent),
  IndexClientComponent: () =>
    import('../../management/customers/index-client/index-client.component').then((m) => m.IndexClientComponent),
  ListClientComponent: () => import('../../management/customers/list-client/list-client.component').then((m) => m.ListClientComponent),
  ClientFideleComponent: () =>
    import('../../management/customers/client-fidele/client-fidele.component').then((m) => m.ClientFideleComponent),
  AnneeCreateComponent: () => import('../../management/dashboard/annee-create/annee-create.component').then((m) => m.AnneeCreateComponent),
  ProfilsComponent: () => import('../../management/staff/profils/profils.component').then((m) => m.ProfilsComponent),
  GestionPersonnelComponent: () =>
    import('../../management/staff/gestion-personnel/gestion-personnel.component').then((m) => m.GestionPersonnelComponent),
  UserCreateComponent: () => import('../../management/staff/user-create/user-create.component').then((m) => m.UserCreateComponent),
  BoutiqueListComponent: () =>
    import('../../management/boutiques/boutique-list/boutique-list.component').then((m) => m.BoutiqueListComponent),
  ShopManagerCreateComponent: () =>
    import('../../management/boutiques/shop-manager-create/shop-manager-create.component').then((m) => m.ShopManagerCreateComponent),
  BoutiqueDashboardComponent: () =>
    import('../../management/dashboard/boutique-dashboard/boutique-dashboard.component').then((m) => m.BoutiqueDashboardComponent),
  CaisseClotureComponent: () => import('../../management/cash/caisse-cloture/caisse-cloture.component').then((m) => m.CaisseClotureComponent),
  RapportsListComponent: () => import('../../management/reports/rapports-list/rapports-list.component').then((m) => m.RapportsListComponent),
  RapportGenerateComponent: () =>
    import('../../management/reports/rapport-generate/rapport-generate.component').then((m) => m.RapportGenerateComponent),
  // Nature screens
  VetementDashboardComponent: () =>
    import('../../natures/vetement/vetement-dashboard/vetement-dashboard.component').then((m) => m.VetementDashboardComponent),
  VetementVenteCreateComponent: () =>
    import('../../natures/vetement/vetement-vente-create/vetement-vente-create.component').then((m) => m.VetementVenteCreateComponent),
  VetementProdListComponent: () =>
    import('../../natures/vetement/vetement-prod-list/vetement-prod-list.component').then((m) => m.VetementProdListComponent),
  VetementProdCreateComponent: () =>
    import('../../natures/vetement/vetement-prod-create/vetement-prod-create.component').then((m) => m.VetementProdCreateComponent),
  CarburantDashboardComponent: () =>
    import('../../natures/carburant/carburant-dashboard/carburant-dashboard.component').then((m) => m.CarburantDashboardComponent),
  CarburantVenteCreateComponent: () =>
    import('../../natures/carburant/carburant-vente-create/carburant-vente-create.component').then((m) => m.CarburantVenteCreateComponent),
  CarburantProdListComponent: () =>
    import('../../natures/carburant/carburant-prod-list/carburant-prod-list.component').then((m) => m.CarburantProdListComponent),
  CarburantProdCreateComponent: () =>
    import('../../natures/carburant/carburant-prod-create/carburant-prod-create.component').then((m) => m.CarburantProdCreateComponent),
  GestionPompesComponent: () => import('../../natures/carburant/gestion-pompes/gestion-pompes.component').then((m) => m.GestionPompesComponent),
  AlimentationDashboardComponent: () =>
    import('../../natures/alimentation/alimentation-dashboard/alimentation-dashboard.component').then((m) => m.AlimentationDashboardComponent),
  AlimentationProdListComponent: () =>
    import('../../natures/alimentation/alimentation-prod-list/alimentation-prod-list.component').then((m) => m.AlimentationProdListComponent),
  AlimentationProdCreateComponent: () =>
    import('../../natures/alimentation/alimentation-prod-create/alimentation-prod-create.component').then((m) => m.AlimentationProdCreateComponent),
  AlertesExpirationComponent: () =>
    import('../../natures/alimentation/alertes-expiration/alertes-expiration.component').then((m) => m.AlertesExpirationComponent),
  TelephonieDashboardComponent: () =>
    import('../../natures/telephonie/telephonie-dashboard/telephonie-dashboard.component').then((m) => m.TelephonieDashboardComponent),
  TelephonieVenteCreateComponent: () =>
    import('../../natures/telephonie/telephonie-vente-create/telephonie-vente-create.component').then((m) => m.TelephonieVenteCreateComponent),
  TelephonieProdListComponent: () =>
    import('../../natures/telephonie/telephonie-prod-list/telephonie-prod-list.component').then((m) => m.TelephonieProdListComponent),
  TelephonieProdCreateComponent: () =>
    import('../../natures/telephonie/telephonie-prod-create/telephonie-prod-create.component').then((m) => m.TelephonieProdCreateComponent),
  LibrairieDashboardComponent: () =>
    import('../../natures/librairie/librairie-dashboard/librairie-dashboard.component').then((m) => m.LibrairieDashboardComponent),
  LibrairieProdListComponent: () =>
    import('../../natures/librairie/librairie-prod-list/librairie-prod-list.component').then((m) => m.LibrairieProdListComponent),
  LibrairieProdCreateComponent: () =>
    import('../../natures/librairie/librairie-prod-create/librairie-prod-create.component').then((m) => m.LibrairieProdCreateComponent),
  VentesRefuseesComponent: () =>
    import('../offline/ventes-refusees/ventes-refusees.component').then((m) => m.VentesRefuseesComponent),
} satisfies Record<string, ScreenLoader>;

export type ScreenName = keyof typeof SCREENS;
