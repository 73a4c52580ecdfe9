import { inject } from '@angular/core';
import { CanMatchFn, Routes } from '@angular/router';
import { NatureLoaderService } from '../boutique/nature-loader.service';
import { DEFAULT_ROUTES } from './default.routes';
import { NATURE_ROUTE_SETS } from './nature.routes';

function currentNatureIs(slug: string): CanMatchFn {
  return () => inject(NatureLoaderService).isNatureObservable(slug);
}

/**
 * Children of the shell: `/vetement/...` always opens the clothing screens, while a bare address
 * opens the screens of the current boutique's nature, falling back to the default list.
 */
export const SHELL_CHILDREN: Routes = [
  ...NATURE_ROUTE_SETS.map(([slug, children]) => ({ path: slug, children })),
  ...NATURE_ROUTE_SETS.map(([slug, children]) => ({
    path: '',
    canMatch: [currentNatureIs(slug)],
    children,
  })),
  { path: '', children: DEFAULT_ROUTES },
];
