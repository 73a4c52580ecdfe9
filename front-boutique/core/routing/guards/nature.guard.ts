import { inject } from '@angular/core';
import { CanActivateFn, Router } from '@angular/router';
import { AuthService } from '../../auth/auth.service';
import { NatureLoaderService } from '../../boutique/nature-loader.service';
import { storedBoutiqueId } from '../../storage/storage-keys';

/** The shell needs a boutique and its nature before any screen of a nature route set can be chosen. */
export const natureGuard: CanActivateFn = async () => {
  const auth = inject(AuthService);
  const router = inject(Router);
  const natureLoader = inject(NatureLoaderService);

  if (!auth.getToken()) return router.parseUrl('/login');
  const boutiqueId = storedBoutiqueId();
  if (!boutiqueId) return router.parseUrl('/admin/select-boutique');
  if (natureLoader.getCurrentNature()) return true;
  try {
    const nature = await natureLoader.loadNature(boutiqueId);
    return nature ? true : router.parseUrl('/admin/select-boutique');
  } catch (error) {
    console.error('Nature Guard Error:', error);
    const status = (error as { status?: number })?.status;
    return router.parseUrl(status === 401 ? '/login' : '/admin/select-boutique');
  }
};
