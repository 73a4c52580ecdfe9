import { Routes } from '@angular/router';
import { Roles } from './access-rule';
import { accessGuard } from './guards/access.guard';
import { authGuard } from './guards/auth.guard';
import { inOrder } from './guards/in-order';
import { natureGuard } from './guards/nature.guard';
import { SHELL_CHILDREN } from './shell.routes';

export const APP_ROUTES: Routes = [
  {
    path: 'login',
    loadComponent: () => import('../auth/login/login.component').then((m) => m.LoginComponent),
  },
  {
    path: 'error',
    loadComponent: () =>
      import('../shell/error-generale/error-generale.component').then((m) => m.ErrorGeneraleComponent),
  },
  {
    path: 'admin/natures',
    data: { roles: [Roles.admin] },
    canActivate: [inOrder(authGuard, accessGuard)],
    loadComponent: () =>
      import('../boutique/nature-management/nature-management.component').then(
        (m) => m.NatureManagementComponent,
      ),
  },
  {
    path: 'admin/select-boutique',
    data: { roles: [Roles.admin, Roles.admin1] },
    canActivate: [authGuard],
    loadComponent: () =>
      import('../boutique/boutique-selection/boutique-selection.component').then(
        (m) => m.BoutiqueSelectionComponent,
      ),
  },
  {
    path: '',
    canActivate: [inOrder(authGuard, accessGuard, natureGuard)],
    children: [
      {
        path: '',
        loadComponent: () => import('../shell/accueil/accueil.component').then((m) => m.AccueilComponent),
        children: SHELL_CHILDREN,
      },
    ],
  },
  { path: '**', redirectTo: 'error' },
];
