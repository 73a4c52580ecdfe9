import { inject } from '@angular/core';
import { ActivatedRouteSnapshot, CanActivateFn, Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { firstValueFrom } from 'rxjs';
import { AuthService } from '../../auth/auth.service';
import { refusal, ruleOf } from '../access-rule';
import { GUARD_TOAST, STATUS_TOAST } from './guard-toasts';

/** Entries of the top-level table; the account is checked with the backend only when one of them is entered. */
function isTopLevel(route: ActivatedRouteSnapshot): boolean {
  return !route.parent?.routeConfig;
}

/** Checks the entry's access rule, and on entering the shell that the account and its boutique are still active. */
export const accessGuard: CanActivateFn = async (route) => {
  const auth = inject(AuthService);
  const router = inject(Router);
  const toastr = inject(ToastrService);

  if (!auth.getToken()) {
    toastr.error('Accès refusé : Veuillez vous connecter.', 'Erreur', GUARD_TOAST);
    return router.parseUrl('/login');
  }
  const refused = refusal(ruleOf(route.routeConfig?.data) ?? {}, auth);
  if (refused === 'permission') {
    toastr.error("Accès refusé : Vous n'avez pas l'autorisation pour cette fonctionnalité.", 'Erreur', GUARD_TOAST);
    return router.parseUrl('/accueil');
  }
  if (refused === 'role') {
    toastr.error("Accès refusé : Vous n'avez pas les permissions nécessaires.", 'Erreur', GUARD_TOAST);
    return router.parseUrl('/accueil');
  }
  if (!isTopLevel(route) || !navigator.onLine) return true;

  try {
    const status = await firstValueFrom(auth.checkUserActiveStatus());
    if (status?.permissions) auth.setPermissions(status.permissions);
    if (status?.is_active === false) {
      toastr.error("Votre compte a été désactivé. Veuillez contacter l'administrateur.", 'Compte Désactivé', STATUS_TOAST);
      auth.logout();
      return false;
    }
    if (status?.boutique_active === false) {
      toastr.error("Votre boutique a été bloquée. Veuillez contacter l'administrateur.", 'Boutique Bloquée', STATUS_TOAST);
      auth.logout();
      return false;
    }
  } catch (error) {
    // The status check must never lock a user out; a 401 is handled by the request feedback.
    console.error('Error checking user status:', error);
  }
  return true;
};
