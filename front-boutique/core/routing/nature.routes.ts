import { Routes } from '@angular/router';
import { NatureScreens } from '../../natures/nature-descriptor';
import { NATURES } from '../../natures/natures';
import { DEFAULT_ROUTES, RULES } from './default.routes';
import { exact, screen } from './route-builders';
import { SHARED_MANAGEMENT_ROUTES, SHARED_PRODUCT_ROUTES, SHARED_SALE_ROUTES, SHARED_SALES_ROUTES } from './shared.routes';

/** A nature's route set: its own screens first, then the shared entries, then the whole default list. */
function natureRoutes(s: NatureScreens): Routes {
  return [
    exact(screen('', s.dashboard, RULES.dashboard)),
    exact(screen('accueil', s.dashboard, RULES.dashboard)),
    ...(s.extra ?? []).map(([path, name]) => screen(path, name)),
    {
      path: 'produits',
      children: [
        screen('list', s.productList, RULES.productRead),
        screen('create', s.productForm, RULES.productEdit),
        screen('new', s.productForm, RULES.productEdit),
        screen('edit/:id', s.productForm, RULES.productEdit),
        ...(s.extraProduct ?? []).map(([path, name]) => screen(path, name, RULES.productRead)),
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

/** Route sets by nature slug, in the order the shell tries them. */
export const NATURE_ROUTE_SETS: ReadonlyArray<readonly [string, Routes]> = NATURES.map((n) => [n.slug, natureRoutes(n.screens)]);
