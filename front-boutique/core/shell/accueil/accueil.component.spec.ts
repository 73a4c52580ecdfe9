import { provideHttpClient } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { signal } from '@angular/core';
import { ComponentFixture, TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { BehaviorSubject, of } from 'rxjs';
import { DataService } from '../../api/data.service';
import { EndpointCatalogue } from '../../api/endpoint-catalogue';
import { NetworkService } from '../../offline/network.service';
import { OfflineSyncService } from '../../offline/offline-sync.service';
import { AccueilComponent } from './accueil.component';

describe('AccueilComponent', () => {
  const online = new BehaviorSubject(true);
  const sync = { pendingCount: signal(0), refusedCount: signal(0), isSyncing: signal(false), syncNow: vi.fn() };
  const toastr = { error: vi.fn(), success: vi.fn(), info: vi.fn(), warning: vi.fn() };
  const data = {
    getById: vi.fn(() => of({ name: 'Awa Diop', email: 'awa@korvel.test' })),
    getAll: vi.fn(() => of({ produits: [], clients: [], factures: [], total_count: 0 })),
    setBoutique: vi.fn(),
  };
  let fixture: ComponentFixture<AccueilComponent>;
  let http: HttpTestingController;

  function open(role: string): HTMLElement {
    localStorage.setItem('user_role', role);
    localStorage.setItem('user_id', '4');
    localStorage.setItem('boutique_id', '2');
    localStorage.setItem('boutique_nom', 'Korvel Centre');
    TestBed.configureTestingModule({
      providers: [
        provideRouter([]),
        provideHttpClient(),
        provideHttpClientTesting(),
        { provide: ToastrService, useValue: toastr },
        { provide: NetworkService, useValue: { isOnline$: online } },
        { provide: OfflineSyncService, useValue: sync },
        { provide: DataService, useValue: data },
      ],
    });
    http = TestBed.inject(HttpTestingController);
    fixture = TestBed.createComponent(AccueilComponent);
    fixture.detectChanges();
    expect(data.getById).toHaveBeenCalledWith(EndpointCatalogue.USER, '4');
    return fixture.nativeElement as HTMLElement;
  }

  const texts = (root: HTMLElement, selector: string) => [...root.querySelectorAll(selector)].map((el) => el.textContent!.trim());
  const click = (el: Element | null) => {
    (el as HTMLElement).click();
    fixture.detectChanges();
  };

  beforeEach(() => {
    online.next(true);
    sync.pendingCount.set(0);
    sync.refusedCount.set(0);
    sync.isSyncing.set(false);
    vi.clearAllMocks();
  });

  afterEach(() => http.verify());

  it('follows the connection and the operations kept offline in the status chips', () => {
    const root = open('vendeur');
    expect(texts(root, '.kv-status-chip')).toEqual(['En ligne']);
    sync.pendingCount.set(3);
    fixture.detectChanges();
    expect(texts(root, '.kv-status-chip')).toEqual(['3 élément(s) à synchroniser']);
    click(root.querySelector('.kv-sync'));
    expect(sync.syncNow).toHaveBeenCalledWith(false);
    sync.isSyncing.set(true);
    online.next(false);
    fixture.detectChanges();
    expect(texts(root, '.kv-status-chip')).toEqual(['Mode Hors-ligne', 'Synchronisation...']);
    expect(root.querySelector<HTMLButtonElement>('.kv-sync')!.disabled).toBe(true);
  });

  it('opens and closes the search with Ctrl+K or Cmd+K, and closes it when it asks', () => {
    const root = open('vendeur');
    const press = (init: KeyboardEventInit) => {
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'k', ...init }));
      fixture.detectChanges();
    };
    press({ ctrlKey: true });
    expect(root.querySelector('.kv-search-backdrop')).not.toBeNull();
    press({ metaKey: true });
    expect(root.querySelector('.kv-search-backdrop')).toBeNull();
    press({});
    expect(root.querySelector('.kv-search-backdrop')).toBeNull();
    press({ ctrlKey: true });
    click(root.querySelector('.kv-search-backdrop'));
    expect(root.querySelector('.kv-search-backdrop')).toBeNull();
  });

  it('shows the account loaded at start, and a click elsewhere closes its menu', () => {
    const root = open('gestionnaire');
    expect(root.querySelector('.kv-profile-btn')!.textContent).toContain('Awa Diop');
    expect(root.querySelector('.kv-avatar')!.textContent).toBe('A');
    click(root.querySelector('.kv-profile-btn'));
    expect(texts(root, '.kv-profile-menu .kv-popup-item')).toEqual(['Mon Profil', 'Vérifier les mises à jour', 'Déconnexion']);
    click(root.querySelector('.kv-footer'));
    expect(root.querySelector('.kv-profile-menu')).toBeNull();
  });

  it.each([
    ['gestionnaire', ['Liste des comptes']],
    ['admin1', ['Liste des comptes', 'Nouveau personnel']],
  ])('offers a %s the staff screens the routes open to them', (role, entries) => {
    const root = open(role);
    click(root.querySelector('.kv-group-head[title="Utilisateurs"]'));
    expect(texts(root, '.kv-group-body .kv-label')).toEqual(entries);
  });

  it('reads the database figures as the backup dialog opens and closes it from its overlay', () => {
    const root = open('admin');
    click(root.querySelector('button.kv-side-link[title="Sauvegarde Base SQL"]'));
    expect(root.querySelector('.kv-backup-loading')!.textContent).toContain('Analyse de la base de données...');
    http.expectOne(EndpointCatalogue.BACKUP_STATS).flush({ database: 'korvel', table_count: 42, size_mb: 3.5, total_rows: 12500 });
    fixture.detectChanges();
    expect(texts(root, '.kv-backup-stats dd')).toEqual(['korvel', '42 tables', '3.5 Mo', '12,500 lignes']);
    click(root.querySelector('.kv-modal-overlay'));
    expect(root.querySelector('.kv-backup')).toBeNull();
  });

  it('collapses and detaches the side menu, the title bar taking the navigation', () => {
    const root = open('admin1');
    click(root.querySelector('.kv-titlebar > .kv-tb-btn'));
    expect(root.querySelector('.kv-shell')!.classList).toContain('kv-collapsed');
    click(root.querySelector('.kv-detach-btn'));
    expect(root.querySelector('.kv-sidebar')).toBeNull();
    expect(root.querySelector('.kv-shell')!.classList).not.toContain('kv-collapsed');
    expect(texts(root, '.kv-topnav > .kv-topnav-link .kv-long, .kv-topnav-group > .kv-topnav-link .kv-long')).toEqual([
      'Tableau de bord',
      'Vente',
      'Produits',
      'Ventes',
      'Clients',
      'Administration',
      'Finances',
      'Configuration',
    ]);
  });
});
