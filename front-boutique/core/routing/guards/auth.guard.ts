import { inject } from '@angular/core';
import { CanActivateFn, Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { AuthService } from '../../auth/auth.service';
import { storedBoutiqueId } from '../../storage/storage-keys';
import { AccessRule } from '../access-rule';
import { GUARD_TOAST } from './guard-toasts';

/** A session is required; administrators must pick a boutique before anything else. */
export const authGuard: CanActivateFn = (route, state) => {
  const auth = inject(AuthService);
  const router = inject(Router);
  const toastr = inject(ToastrService);

  if (!auth.getToken()) {
    // Opening the program without a session refuses nothing: the sign-in screen is simply the first one.
    if (router.navigated) toastr.error('Accès refusé : Session expirée ou compte invalide.', 'Erreur', GUARD_TOAST);
    return router.parseUrl('/login');
  }
  const rule = (route.routeConfig?.data ?? {}) as AccessRule;
  if (rule.roles && !auth.hasRole(rule.roles)) {
    toastr.error('Accès refusé : Rôle insuffisant.', 'Erreur', GUARD_TOAST);
    return false;
  }
  const role = (auth.getRole() ?? '').toLowerCase();
  const isAdministrator = role === 'admin' || role === 'admin1';
  if (isAdministrator && !storedBoutiqueId() && !state.url.includes('/admin/select-boutique')) {
    return router.parseUrl('/admin/select-boutique');
  }
  return true;
};
