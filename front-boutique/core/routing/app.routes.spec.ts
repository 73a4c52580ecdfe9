import { HttpResponse, provideHttpClient, withInterceptors } from '@angular/common/http';
import { TestBed } from '@angular/core/testing';
import { ActivatedRouteSnapshot, Router, provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { of } from 'rxjs';
import { APP_ROUTES } from './app.routes';

/** Nature of boutique 2 as the fake backend reports it. */
let nature = 'default';

function deepest(route: ActivatedRouteSnapshot): ActivatedRouteSnapshot {
  return route.firstChild ? deepest(route.firstChild) : route;
}

describe('route table', () => {
  let router: Router;

  beforeEach(() => {
    nature = 'default';
    localStorage.setItem('access_token', 'tok');
    localStorage.setItem('user_role', 'admin');
    localStorage.setItem('boutique_id', '2');
    TestBed.configureTestingModule({
      providers: [
        provideRouter(APP_ROUTES),
        provideHttpClient(
          withInterceptors([
            (req) =>
              of(
                new HttpResponse({
                  status: 200,
                  body: req.url.includes('check-status')
                    ? { is_active: true, boutique_active: true }
                    : { id: 2, nom: 'B', nature: { id: 5, name: 'N', slug: nature } },
                }),
              ),
          ]),
        ),
        { provide: ToastrService, useValue: { error: vi.fn(), success: vi.fn(), warning: vi.fn() } },
      ],
    });
    router = TestBed.inject(Router);
  });

  async function open(url: string): Promise<{ url: string; screen: unknown }> {
    await router.navigateByUrl(url);
    return { url: router.url, screen: deepest(router.routerState.snapshot.root).data['screen'] };
  }

  it.each([
    ['carburant', '/accueil', '/accueil', 'CarburantDashboardComponent'],
    ['carburant', '/', '/', 'CarburantDashboardComponent'],
    ['carburant', '/gestion-pompes', '/gestion-pompes', 'GestionPompesComponent'],
    ['carburant', '/produits/list', '/produits/list', 'CarburantProdListComponent'],
    ['carburant', '/vente/create', '/vente/create', 'CarburantVenteCreateComponent'],
    ['default', '/gestion-pompes', '/error', undefined],
    ['default', '/carburant/gestion-pompes', '/carburant/gestion-pompes', 'GestionPompesComponent'],
    ['default', '/produits/list', '/produits/list', 'ProdListComponent'],
    ['default', '/vetement/produits/transferts', '/vetement/produits/transferts', 'TransfertListComponent'],
    ['vetement', '/rapports/cloture', '/rapports/cloture', 'CaisseClotureComponent'],
    ['vetement', '/vetement/ventes', '/vetement/ventes/historique', 'HistoriqueComponent'],
    ['default', '/ventes', '/ventes/historique', 'HistoriqueComponent'],
    ['default', '/vente/proformas', '/ventes/proformas', 'ProformaListComponent'],
    ['default', '/caisse', '/caisse/cloture', 'CaisseClotureComponent'],
    ['default', '/expenses', '/expenses/dashboard', 'ExpenseDashboardComponent'],
    ['quincaillerie', '/produits/detail/clou', '/produits/detail/clou', 'ProdDetailComponent'],
    ['librairie', '/rien/du/tout', '/error', undefined],
    // A slug without a route set of its own uses the default list.
    ['pharmacie', '/accueil', '/accueil', 'DashboardComponent'],
  ])('nature %s: %s opens %s (%s)', async (slug, url, expectedUrl, screen) => {
    nature = slug;
    expect(await open(url)).toEqual({ url: expectedUrl, screen });
  });

  it('switches route set with the boutique, without a reload', async () => {
    nature = 'carburant';
    expect((await open('/accueil')).screen).toBe('CarburantDashboardComponent');
    const { NatureLoaderService } = await import('../boutique/nature-loader.service');
    TestBed.inject(NatureLoaderService).resetNature();
    nature = 'telephonie';
    expect((await open('/produits/list')).screen).toBe('TelephonieProdListComponent');
  });

  it('checks a screen’s own rule when moving inside the shell', async () => {
    localStorage.setItem('user_role', 'vendeur');
    expect((await open('/produits/list')).url).toBe('/produits/list');
    expect((await open('/comptabilite/journal')).url).toBe('/accueil');
    expect((await open('/expenses/list')).url).toBe('/accueil');
    expect((await open('/produits/reappro')).url).toBe('/accueil');
    localStorage.setItem('user_permissions', '{"can_reappro":true}');
    expect((await open('/produits/reappro')).url).toBe('/produits/reappro');
  });

  it('keeps the same rules under a nature prefix', async () => {
    localStorage.setItem('user_role', 'vendeur');
    expect((await open('/vetement/comptabilite/journal')).url).toBe('/accueil');
    expect((await open('/vetement/users/list')).url).toBe('/accueil');
  });

  it('sends a visitor without session to the login screen', async () => {
    localStorage.removeItem('access_token');
    expect((await open('/carburant/gestion-pompes')).url).toBe('/login');
  });
});
