import { provideHttpClient, withInterceptors } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { BusyOverlayService } from '../feedback/busy-overlay.service';
import { DataService } from '../api/data.service';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { apiFeedbackInterceptor } from '../api/api-feedback.interceptor';
import { AuthService } from './auth.service';

describe('AuthService', () => {
  let auth: AuthService;
  let backend: HttpTestingController;
  const router = { navigateByUrl: vi.fn() };
  const toastr = { success: vi.fn(), error: vi.fn() };

  beforeEach(() => {
    vi.clearAllMocks();
    TestBed.configureTestingModule({
      providers: [
        provideHttpClient(withInterceptors([apiFeedbackInterceptor])),
        provideHttpClientTesting(),
        { provide: Router, useValue: router },
        { provide: ToastrService, useValue: toastr },
        { provide: BusyOverlayService, useValue: { show: vi.fn(), hide: vi.fn() } },
      ],
    });
    auth = TestBed.inject(AuthService);
    backend = TestBed.inject(HttpTestingController);
  });

  const session = (role: string | null, permissions?: string) => {
    if (role !== null) localStorage.setItem('user_role', role);
    if (permissions !== undefined) localStorage.setItem('user_permissions', permissions);
  };

  it.each([
    [null, ['vendeur'], false],
    ['vendeur', ['admin', 'vendeur'], true],
    ['Vendeur', ['VENDEUR'], true],
    ['comptable', ['admin', 'gestionnaire'], false],
    ['Admin', ['gestionnaire'], true],
    ['admin1', ['admin'], true],
    ['admin1', [], true],
    ['super_admin', ['admin'], false],
  ])('hasRole: role %j with %j → %j', (role, roles, expected) => {
    session(role);
    expect(auth.hasRole(roles)).toBe(expected);
  });

  it.each([
    ['admin', '{}', 'can_reappro', true],
    ['super_admin', '{"can_reappro":false}', 'can_reappro', true],
    ['admin1', '{}', 'can_reappro', false],
    ['admin1', '{"can_reappro":true}', 'can_reappro', true],
    ['comptable', '{}', 'can_view_ca', true],
    ['comptable', '{"can_view_ca":false}', 'can_view_ca', false],
    ['comptable', '{}', 'can_view_margins', false],
    ['vendeur', '{}', 'can_view_ca', false],
    ['vendeur', '{"can_reappro":1}', 'can_reappro', true],
    ['vendeur', 'not json', 'can_reappro', false],
    ['vendeur', '[true]', 'can_reappro', false],
  ])('hasPermission: role %j with %s, %s → %j', (role, permissions, key, expected) => {
    session(role, permissions);
    expect(auth.hasPermission(key)).toBe(expected);
  });

  it('treats a stored list or garbage as no permissions, and stores only plain maps', () => {
    session('vendeur', '[1,2]');
    expect(auth.getPermissions()).toEqual({});
    auth.setPermissions(['can_reappro']);
    expect(localStorage.getItem('user_permissions')).toBe('{}');
    auth.setPermissions({ can_view_margins: true });
    expect(auth.canViewFinancials()).toBe(true);
  });

  it('stores the session from the login reply and sends the owner to the boutique choice', () => {
    auth.login('  admin@korvel.demo ', 'secret');
    const req = backend.expectOne(EndpointCatalogue.LOGIN);
    expect(req.request.body).toEqual({ email: 'admin@korvel.demo', password: 'secret' });
    req.flush({ access_token: 'tok', user: { id: 7, role: 'admin', permissions: { can_reappro: true } }, boutique_id: 3 });
    expect(localStorage.getItem('access_token')).toBe('tok');
    expect(localStorage.getItem('user_id')).toBe('7');
    expect(localStorage.getItem('user_permissions')).toBe('{"can_reappro":true}');
    expect(localStorage.getItem('boutique_id')).toBe('3');
    // The shell follows the session's boutique from the start.
    expect(TestBed.inject(DataService).getCurrentBoutique()).toEqual({ id: '3', nom: null });
    expect(router.navigateByUrl).toHaveBeenCalledWith('/admin/select-boutique');
  });

  it('opens the shell for other roles and stores an empty boutique when the reply has none', () => {
    auth.login('vendeur@korvel.demo', 'x');
    backend.expectOne(EndpointCatalogue.LOGIN).flush({ access_token: 't', user: { id: 2, role: 'vendeur' }, boutique_id: null });
    expect(localStorage.getItem('boutique_id')).toBe('');
    expect(localStorage.getItem('user_permissions')).toBe('{}');
    expect(router.navigateByUrl).toHaveBeenCalledWith('/');
  });

  it('keeps the failed reply for the banner and toasts its message', () => {
    auth.login('a@b.c', 'bad');
    const body = { message: 'Identifiants invalides', error: 'Mot de passe incorrect' };
    backend.expectOne(EndpointCatalogue.LOGIN).flush(body, { status: 422, statusText: 'x' });
    expect(auth.lastLoginError()).toEqual(body);
    expect(toastr.error).toHaveBeenCalledWith('Identifiants invalides', 'Erreur', expect.objectContaining({ positionClass: 'toast-top-center' }));
    expect(localStorage.getItem('access_token')).toBeNull();
  });

  it('a login that times out shows the generic text and no banner', () => {
    vi.useFakeTimers();
    try {
      auth.login('a@b.c', 'x');
      const req = backend.expectOne(EndpointCatalogue.LOGIN);
      vi.advanceTimersByTime(10_000);
      expect(req.cancelled).toBe(true);
      expect(auth.lastLoginError()).toBeNull();
      expect(toastr.error).toHaveBeenCalledWith('Information Invalide : Veuillez réessayer !', 'Erreur', expect.anything());
    } finally {
      vi.useRealTimers();
    }
  });

  it('logout removes only the token and opens the login screen', () => {
    localStorage.setItem('access_token', 't');
    localStorage.setItem('user_role', 'vendeur');
    localStorage.setItem('boutique_id', '2');
    auth.logout();
    expect(localStorage.getItem('access_token')).toBeNull();
    expect(localStorage.getItem('user_role')).toBe('vendeur');
    expect(localStorage.getItem('boutique_id')).toBe('2');
    expect(router.navigateByUrl).toHaveBeenCalledWith('/login');
  });
});
