import { HttpResponse, provideHttpClient, withInterceptors } from '@angular/common/http';
import { TestBed } from '@angular/core/testing';
import { Router, provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { of } from 'rxjs';
import { AuthService } from '../auth/auth.service';
import { MenuLink, targetPath } from '../shell/menu/menu.model';
import { SIDE_MENU } from '../shell/menu/side-menu';
import { TOP_MENU } from '../shell/menu/top-menu';
import { APP_ROUTES } from './app.routes';
import { DEFAULT_ROUTES } from './default.routes';
import { mayOpen, rulesOnTheWay } from './shell-access';

/** Every address the menus lead to, plus redirects and parameters the lookup must follow like the router. */
const MENU_PATHS = [...new Set(
  [...SIDE_MENU, ...TOP_MENU]
    .flatMap((item) => (item.kind === 'group' ? item.entries : item.kind === 'link' ? [item] : []))
    .map((link: MenuLink) => targetPath(link.target))
    .filter((path): path is string => path !== null),
)];
const OTHER_PATHS = ['ventes', 'caisse', 'clients/facture/12', 'users/new/7', 'rapports/cloture', 'produits/detail/clou'];

const SESSIONS: ReadonlyArray<[string, Record<string, boolean>]> = [
  ['admin', {}],
  ['admin1', {}],
  ['gestionnaire', { can_reappro: true }],
  ['vendeur', { can_view_ca: true }],
  ['comptable', { can_view_ca: false }],
];

describe('shell access', () => {
  it.each([
    ['users/new', [{ roles: ['admin'] }]],
    ['clients/index', [{ roles: ['admin', 'gestionnaire'] }, { roles: ['admin', 'gestionnaire'] }]],
    ['expenses', [{ roles: ['admin', 'gestionnaire'] }]],
    ['ventes', [{ roles: ['admin', 'admin1', 'gestionnaire', 'vendeur', 'comptable'] }]],
    ['credits/list', []],
    ['produits/reappro', [{ permission: 'can_reappro' }]],
    ['rien/du/tout', null],
    ['produits', null],
  ])('finds the rules on the way to %s', (path, rules) => {
    expect(rulesOnTheWay(DEFAULT_ROUTES, path)).toEqual(rules);
  });

  describe.each(SESSIONS)('agrees with the route guard for %s %j', (role, permissions) => {
    let router: Router;
    const toastr = { error: vi.fn(), success: vi.fn(), warning: vi.fn() };
    let nature = 'default';

    beforeEach(() => {
      localStorage.setItem('access_token', 'tok');
      localStorage.setItem('user_role', role);
      localStorage.setItem('user_permissions', JSON.stringify(permissions));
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
          { provide: ToastrService, useValue: toastr },
        ],
      });
      router = TestBed.inject(Router);
    });

    it.each(['default', 'carburant'])('in a %s boutique', async (slug) => {
      nature = slug;
      const auth = TestBed.inject(AuthService);
      const disagreements: string[] = [];
      for (const path of [...MENU_PATHS, ...OTHER_PATHS]) {
        toastr.error.mockClear();
        await router.navigateByUrl(`/${path.replace(/^\//, '')}`);
        const opened = router.url !== '/error' && !toastr.error.mock.calls.some(([text]) => String(text).startsWith('Accès refusé'));
        if (opened !== mayOpen(path, slug, auth)) disagreements.push(`${path}: guard ${opened ? 'opens' : 'refuses'}`);
      }
      expect(disagreements).toEqual([]);
    }, 30_000); // the first run loads every screen
  });
});
