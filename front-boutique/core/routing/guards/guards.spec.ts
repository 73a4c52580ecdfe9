import { TestBed } from '@angular/core/testing';
import { ActivatedRouteSnapshot, CanActivateFn, Route, Router, RouterStateSnapshot, UrlTree, provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { of, throwError } from 'rxjs';
import { AuthService } from '../../auth/auth.service';
import { NatureLoaderService } from '../../boutique/nature-loader.service';
import { accessGuard } from './access.guard';
import { authGuard } from './auth.guard';
import { inOrder } from './in-order';
import { natureGuard } from './nature.guard';

/** A route snapshot as the router hands it: top-level unless a parent entry is given. */
function snapshot(data: Route['data'] = {}, parentConfig: Route | null = null): ActivatedRouteSnapshot {
  return { routeConfig: { path: 'x', data }, parent: { routeConfig: parentConfig } } as unknown as ActivatedRouteSnapshot;
}

const state = (url: string) => ({ url }) as RouterStateSnapshot;

describe('guards', () => {
  const toastr = { error: vi.fn() };
  const natureLoader = { getCurrentNature: vi.fn(), loadNature: vi.fn() };
  let auth: AuthService;
  let statusReply: () => ReturnType<AuthService['checkUserActiveStatus']>;

  beforeEach(() => {
    vi.clearAllMocks();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    statusReply = () => of({ is_active: true, boutique_active: true });
    TestBed.configureTestingModule({
      providers: [
        provideRouter([]),
        { provide: ToastrService, useValue: toastr },
        { provide: NatureLoaderService, useValue: natureLoader },
      ],
    });
    auth = TestBed.inject(AuthService);
    vi.spyOn(auth, 'checkUserActiveStatus').mockImplementation(() => statusReply());
    vi.spyOn(auth, 'logout').mockImplementation(() => undefined);
  });

  afterEach(() => vi.restoreAllMocks());

  const signIn = (role: string, permissions: object = {}, boutique: string | null = '2') => {
    localStorage.setItem('access_token', 'tok');
    localStorage.setItem('user_role', role);
    localStorage.setItem('user_permissions', JSON.stringify(permissions));
    if (boutique !== null) localStorage.setItem('boutique_id', boutique);
  };

  const run = (guard: CanActivateFn, route: ActivatedRouteSnapshot, url = '/accueil') =>
    TestBed.runInInjectionContext(() => guard(route, state(url))) as Promise<boolean | UrlTree> | boolean | UrlTree;

  const serialized = async (result: ReturnType<typeof run>) => {
    const value = await result;
    return value instanceof UrlTree ? TestBed.inject(Router).serializeUrl(value) : value;
  };

  describe('authGuard', () => {
    it('opens the sign-in screen without a refusal toast when the program starts without a session', async () => {
      expect(await serialized(run(authGuard, snapshot()))).toBe('/login');
      expect(toastr.error).not.toHaveBeenCalled();
    });

    it('sends a visitor without token to login', async () => {
      TestBed.inject(Router).navigated = true;
      expect(await serialized(run(authGuard, snapshot()))).toBe('/login');
      expect(toastr.error).toHaveBeenCalledWith('Accès refusé : Session expirée ou compte invalide.', 'Erreur', expect.objectContaining({ positionClass: 'toast-top-center', timeOut: 3000 }));
    });

    it('refuses a role outside the entry’s list', async () => {
      signIn('vendeur');
      expect(await serialized(run(authGuard, snapshot({ roles: ['admin', 'admin1'] }), '/admin/select-boutique'))).toBe(false);
      expect(toastr.error).toHaveBeenCalledWith('Accès refusé : Rôle insuffisant.', 'Erreur', expect.anything());
    });

    it.each(['', 'null', 'undefined'])('sends an administrator without boutique (%j) to the boutique choice', async (stored) => {
      signIn('admin1', {}, stored);
      expect(await serialized(run(authGuard, snapshot(), '/accueil'))).toBe('/admin/select-boutique');
      expect(await serialized(run(authGuard, snapshot({ roles: ['admin', 'admin1'] }), '/admin/select-boutique'))).toBe(true);
    });

    it('lets a seller with a boutique through', async () => {
      signIn('vendeur');
      expect(await serialized(run(authGuard, snapshot()))).toBe(true);
    });
  });

  describe('accessGuard', () => {
    it('sends a visitor without token to login', async () => {
      expect(await serialized(run(accessGuard, snapshot()))).toBe('/login');
      expect(toastr.error).toHaveBeenCalledWith('Accès refusé : Veuillez vous connecter.', 'Erreur', expect.anything());
    });

    it('decides a permission rule by the permission alone', async () => {
      signIn('vendeur', { can_reappro: true });
      expect(await serialized(run(accessGuard, snapshot({ permission: 'can_reappro', roles: ['admin'] }, { path: '' })))).toBe(true);
      localStorage.clear();
      signIn('admin1', {});
      expect(await serialized(run(accessGuard, snapshot({ permission: 'can_reappro' }, { path: '' })))).toBe('/accueil');
      expect(toastr.error).toHaveBeenCalledWith("Accès refusé : Vous n'avez pas l'autorisation pour cette fonctionnalité.", 'Erreur', expect.anything());
    });

    it('refuses a role outside the list with a redirect home', async () => {
      signIn('comptable');
      expect(await serialized(run(accessGuard, snapshot({ roles: ['admin', 'gestionnaire'] }, { path: '' })))).toBe('/accueil');
      expect(toastr.error).toHaveBeenCalledWith("Accès refusé : Vous n'avez pas les permissions nécessaires.", 'Erreur', expect.anything());
    });

    it('lets admin1 into an entry declared for admin only', async () => {
      signIn('admin1');
      expect(await serialized(run(accessGuard, snapshot({ roles: ['admin'] })))).toBe(true);
    });

    it('asks the backend only when a top-level entry is entered, and stores fresh permissions', async () => {
      signIn('vendeur');
      statusReply = () => of({ is_active: true, boutique_active: true, permissions: { can_reappro: true } });
      expect(await serialized(run(accessGuard, snapshot({}, { path: '' })))).toBe(true);
      expect(auth.checkUserActiveStatus).not.toHaveBeenCalled();
      expect(await serialized(run(accessGuard, snapshot()))).toBe(true);
      expect(auth.checkUserActiveStatus).toHaveBeenCalledTimes(1);
      expect(auth.hasPermission('can_reappro')).toBe(true);
    });

    it.each([
      [{ is_active: false, boutique_active: true }, "Votre compte a été désactivé. Veuillez contacter l'administrateur.", 'Compte Désactivé'],
      [{ is_active: true, boutique_active: false }, "Votre boutique a été bloquée. Veuillez contacter l'administrateur.", 'Boutique Bloquée'],
    ])('ends the session when the backend answers %j', async (reply, text, title) => {
      signIn('vendeur');
      statusReply = () => of(reply);
      expect(await serialized(run(accessGuard, snapshot()))).toBe(false);
      expect(toastr.error).toHaveBeenCalledWith(text, title, expect.objectContaining({ timeOut: 5000 }));
      expect(auth.logout).toHaveBeenCalled();
    });

    it('never blocks on a failed status check, nor asks while offline', async () => {
      signIn('vendeur');
      statusReply = () => throwError(() => new Error('down'));
      expect(await serialized(run(accessGuard, snapshot()))).toBe(true);
      vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
      vi.mocked(auth.checkUserActiveStatus).mockClear();
      expect(await serialized(run(accessGuard, snapshot()))).toBe(true);
      expect(auth.checkUserActiveStatus).not.toHaveBeenCalled();
    });
  });

  describe('natureGuard', () => {
    it('redirects silently without token or boutique', async () => {
      expect(await serialized(run(natureGuard, snapshot()))).toBe('/login');
      signIn('vendeur', {}, 'null');
      expect(await serialized(run(natureGuard, snapshot()))).toBe('/admin/select-boutique');
      expect(toastr.error).not.toHaveBeenCalled();
    });

    it('allows at once when a nature is loaded, else loads it', async () => {
      signIn('vendeur');
      natureLoader.getCurrentNature.mockReturnValue({ slug: 'default' });
      expect(await serialized(run(natureGuard, snapshot()))).toBe(true);
      expect(natureLoader.loadNature).not.toHaveBeenCalled();
      natureLoader.getCurrentNature.mockReturnValue(null);
      natureLoader.loadNature.mockResolvedValue({ slug: 'carburant' });
      expect(await serialized(run(natureGuard, snapshot()))).toBe(true);
      expect(natureLoader.loadNature).toHaveBeenCalledWith('2');
    });

    it.each([
      [null, '/admin/select-boutique'],
      [Object.assign(new Error('x'), { status: 401 }), '/login'],
      [new Error('x'), '/admin/select-boutique'],
    ])('after a failed load (%s) goes to %s', async (failure, target) => {
      signIn('vendeur');
      natureLoader.getCurrentNature.mockReturnValue(null);
      if (failure) natureLoader.loadNature.mockRejectedValue(failure);
      else natureLoader.loadNature.mockResolvedValue(null);
      expect(await serialized(run(natureGuard, snapshot()))).toBe(target);
    });
  });

  describe('inOrder', () => {
    it('stops at the first guard that does not allow, so later ones neither toast nor ask', async () => {
      TestBed.inject(Router).navigated = true;
      expect(await serialized(run(inOrder(authGuard, accessGuard, natureGuard), snapshot()))).toBe('/login');
      expect(toastr.error).toHaveBeenCalledTimes(1);
      expect(natureLoader.getCurrentNature).not.toHaveBeenCalled();
    });
  });
});
