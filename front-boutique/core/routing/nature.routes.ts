import { Routes } from '@angular/router';
import { DEFAULT_ROUTES, RULES } from './default.routes';
import { exact, screen } from './route-builders';
import { ScreenName } from './screens';
import { SHARED_MANAGEMENT_ROUTES, SHARED_PRODUCT_ROUTES, SHARED_SALE_ROUTES, SHARED_SALES_ROUTES } from './shared.routes';

interface NatureScreens {
  dashboard: ScreenName;
  sale: ScreenName;
  productList: ScreenName;
  productForm: ScreenName;
  /** Screens only this nature has, placed before the product routes. */
  extra?: Routes;
  /** Product screens only this nature has. */
  extraProduct?: Routes;
}

/** A nature's route set: its own screens first, then the shared entries, then the whole default list. */
function natureRoutes(s: NatureScreens): Routes {
  return [
    exact(screen('', s.dashboard, RULES.dashboard)),
    exact(screen('accueil', s.dashboard, RULES.dashboard)),
    ...(s.extra ?? []),
    {
      path: 'produits',
      children: [
        screen('list', s.productList, RULES.productRead),
        screen('create', s.productForm, RULES.productEdit),
        screen('new', s.productForm, RULES.productEdit),
        screen('edit/:id', s.productForm, RULES.productEdit),
        ...(s.extraProduct ?? []),
        ...SHARED_PRODUCT_ROUTES,
      ],
    },
    {
      path: 'vente',
      children: [screen('create', s.sale, RULES.sale), ...SHARED_SALE_ROUTES],
    },
    ...SHARED_SALES_ROUTES,
    ...SHARED_MANAGEMENT_ROUTES,
    ...DEFAULT_ROUTES,
  ];
}

export const VETEMENT_ROUTES = natureRoutes({
  dashboard: 'VetementDashboardComponent',
  sale: 'VetementVenteCreateComponent',
  productList: 'VetementProdListComponent',
  productForm: 'VetementProdCreateComponent',
});

export const CARBURANT_ROUTES = natureRoutes({
  dashboard: 'CarburantDashboardComponent',
  sale: 'CarburantVenteCreateComponent',
  productList: 'CarburantProdListComponent',
  productForm: 'CarburantProdCreateComponent',
  extra: [screen('gestion-pompes', 'GestionPompesComponent')],
});

export const ALIMENTATION_ROUTES = natureRoutes({
  dashboard: 'AlimentationDashboardComponent',
  sale: 'VenteCreateComponent',
  productList: 'AlimentationProdListComponent',
  productForm: 'AlimentationProdCreateComponent',
  extra: [screen('alertes-expiration', 'AlertesExpirationComponent')],
});

export const QUINCAILLERIE_ROUTES = natureRoutes({
  dashboard: 'DashboardComponent',
  sale: 'VenteCreateComponent',
  productList: 'ProdListComponent',
  productForm: 'ProdCreateComponent',
  extraProduct: [screen('detail/:desc', 'ProdDetailComponent', RULES.productRead)],
});

export const TELEPHONIE_ROUTES = natureRoutes({
  dashboard: 'TelephonieDashboardComponent',
  sale: 'TelephonieVenteCreateComponent',
  productList: 'TelephonieProdListComponent',
  productForm: 'TelephonieProdCreateComponent',
});

export const LIBRAIRIE_ROUTES = natureRoutes({
  dashboard: 'LibrairieDashboardComponent',
  sale: 'VenteCreateComponent',
  productList: 'LibrairieProdListComponent',
  productForm: 'LibrairieProdCreateComponent',
});

export const ACCESSOIRE_ROUTES = natureRoutes({
  dashboard: 'DashboardComponent',
  sale: 'VenteCreateComponent',
  productList: 'ProdListComponent',
  productForm: 'ProdCreateComponent',
});

/** Route sets by nature slug, in the order the shell tries them. */
export const NATURE_ROUTE_SETS: ReadonlyArray<readonly [string, Routes]> = [
  ['vetement', VETEMENT_ROUTES],
  ['carburant', CARBURANT_ROUTES],
  ['alimentation', ALIMENTATION_ROUTES],
  ['quincaillerie', QUINCAILLERIE_ROUTES],
  ['telephonie', TELEPHONIE_ROUTES],
  ['librairie', LIBRAIRIE_ROUTES],
  ['accessoire', ACCESSOIRE_ROUTES],
];
