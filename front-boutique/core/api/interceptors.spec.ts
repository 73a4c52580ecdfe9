import { HttpClient, HttpContext, provideHttpClient, withInterceptors } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { ToastrService } from 'ngx-toastr';
import { firstValueFrom } from 'rxjs';
import { AuthService } from '../auth/auth.service';
import { ApiError } from './api-error';
import { QUIET_FAILURE, apiFeedbackInterceptor } from './api-feedback.interceptor';
import { NO_SESSION_MESSAGE, apiRequestInterceptor } from './api-request.interceptor';
import { ENVIRONMENT } from './environment.token';

describe('request interceptors', () => {
  let http: HttpClient;
  let backend: HttpTestingController;
  const toastr = { success: vi.fn(), error: vi.fn() };
  const auth = { logout: vi.fn() };

  beforeEach(() => {
    vi.clearAllMocks();
    localStorage.setItem('access_token', 'tok');
    TestBed.configureTestingModule({
      providers: [
        provideHttpClient(withInterceptors([apiRequestInterceptor, apiFeedbackInterceptor])),
        provideHttpClientTesting(),
        { provide: ENVIRONMENT, useValue: { production: true, standalone: true, apiUrl: 'https://api.korvel-vezav.com/api', cloudApiUrls: [] } },
        { provide: ToastrService, useValue: toastr },
        { provide: AuthService, useValue: auth },
      ],
    });
    http = TestBed.inject(HttpClient);
    backend = TestBed.inject(HttpTestingController);
  });

  afterEach(() => {
    delete (globalThis as { korvelHost?: unknown }).korvelHost;
    backend.verify();
  });

  it('sends the session headers read at request time, replacing the caller’s', () => {
    localStorage.setItem('access_token', 'tok-1');
    localStorage.setItem('boutique_id', '4');
    http.get('https://api.korvel-vezav.com/api/ventes', { headers: { Authorization: 'Bearer stale' } }).subscribe();
    const req = backend.expectOne('http://127.0.0.1:8001/api/ventes');
    expect(req.request.headers.get('Accept')).toBe('application/json');
    expect(req.request.headers.get('Authorization')).toBe('Bearer tok-1');
    expect(req.request.headers.get('X-Boutique-Id')).toBe('4');
    expect(req.request.headers.has('X-Platform')).toBe(false);
    req.flush([]);
  });

  it.each(['null', 'undefined', ''])('sends no boutique header when boutique_id is %j', (stored) => {
    localStorage.setItem('boutique_id', stored);
    http.get('ventes').subscribe();
    const req = backend.expectOne('http://127.0.0.1:8001/api/ventes');
    expect(req.request.headers.has('X-Boutique-Id')).toBe(false);
    req.flush([]);
  });

  it('sends nothing that needs a session before sign-in, and no toast nor logout for it; the sign-in itself goes', async () => {
    localStorage.removeItem('access_token');
    const refused = await firstValueFrom(http.get('https://api.korvel-vezav.com/api/user/check-status')).catch((e: unknown) => e);
    backend.expectNone(() => true);
    expect(refused).toMatchObject({ status: 401, message: NO_SESSION_MESSAGE });
    expect(toastr.error).not.toHaveBeenCalled();
    expect(auth.logout).not.toHaveBeenCalled();
    http.post('login', { email: 'a@b.c', password: 'x' }).subscribe();
    backend.expectOne('http://127.0.0.1:8001/api/login').flush({ access_token: 't' });
  });

  it('marks requests made inside the desktop host', () => {
    (globalThis as { korvelHost?: unknown }).korvelHost = { invoke: () => Promise.resolve(null) };
    http.get('ventes').subscribe();
    const req = backend.expectOne('http://127.0.0.1:8001/api/ventes');
    expect(req.request.headers.get('X-Platform')).toBe('desktop');
    req.flush([]);
  });

  it('shows the backend’s message after a write, never after a read', () => {
    http.put('produits/1', {}).subscribe();
    backend.expectOne('http://127.0.0.1:8001/api/produits/1').flush({ message: 'Produit modifié' });
    http.get('produits/1').subscribe();
    backend.expectOne('http://127.0.0.1:8001/api/produits/1').flush({ message: 'Produit' });
    expect(toastr.success).toHaveBeenCalledTimes(1);
    expect(toastr.success).toHaveBeenCalledWith('Produit modifié', 'Succès', expect.objectContaining({ timeOut: 3500 }));
  });

  it('ends the session on 401 and re-raises the shown text with its status', async () => {
    const reply = firstValueFrom(http.get('ventes'));
    backend.expectOne('http://127.0.0.1:8001/api/ventes').flush({}, { status: 401, statusText: 'Unauthorized' });
    const error = await reply.catch((e: unknown) => e);
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ status: 401, message: 'Session expirée ou non autorisée. Veuillez vous reconnecter.' });
    expect(auth.logout).toHaveBeenCalledTimes(1);
    expect(toastr.error).toHaveBeenCalledWith(
      'Session expirée ou non autorisée. Veuillez vous reconnecter.',
      'Erreur',
      expect.objectContaining({ timeOut: 5000 }),
    );
  });

  it('shows no error toast for a request marked quiet, and still re-raises its failure', async () => {
    const reply = firstValueFrom(http.get('stocks/valuation', { context: new HttpContext().set(QUIET_FAILURE, true) }));
    backend.expectOne('http://127.0.0.1:8001/api/stocks/valuation').flush({}, { status: 500, statusText: 'Server Error' });
    const error = (await reply.catch((e: unknown) => e)) as ApiError;
    expect(error.status).toBe(500);
    expect(toastr.error).not.toHaveBeenCalled();
  });

  it('reports an unreachable backend with status 0 and no body', async () => {
    const reply = firstValueFrom(http.get('ventes'));
    backend.expectOne('http://127.0.0.1:8001/api/ventes').error(new ProgressEvent('error'), { status: 0 });
    const error = (await reply.catch((e: unknown) => e)) as ApiError;
    expect(error.status).toBe(0);
    expect(error.body).toBeNull();
    expect(auth.logout).not.toHaveBeenCalled();
  });
});
