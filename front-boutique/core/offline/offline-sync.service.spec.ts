import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { provideHttpClient } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { ToastrService } from 'ngx-toastr';
import { Subject, firstValueFrom } from 'rxjs';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { NetworkService } from './network.service';
import { OfflineStorageService } from './offline-storage.service';
import { OfflineSyncService } from './offline-sync.service';

const API = EndpointCatalogue.API_URL;

let toastr: {
  success: ReturnType<typeof vi.fn>;
  info: ReturnType<typeof vi.fn>;
  warning: ReturnType<typeof vi.fn>;
  error: ReturnType<typeof vi.fn>;
};
let http: HttpTestingController;
let storage: OfflineStorageService;
let sync: OfflineSyncService;

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory();
  localStorage.clear();
  localStorage.setItem('boutique_id', '3');
  toastr = {
    success: vi.fn(),
    info: vi.fn(),
    warning: vi.fn(),
    error: vi.fn(),
  };
  TestBed.configureTestingModule({
    providers: [
      provideHttpClient(),
      provideHttpClientTesting(),
      { provide: ToastrService, useValue: toastr },
      {
        provide: NetworkService,
        useValue: { isOnline: true, isOnline$: new Subject<boolean>() },
      },
    ],
  });
  http = TestBed.inject(HttpTestingController);
  storage = TestBed.inject(OfflineStorageService);
  sync = TestBed.inject(OfflineSyncService);
});

const next = (method: string, url: string) => vi.waitFor(() => http.expectOne({ method, url }));

describe('OfflineSyncService.syncNow', () => {
  it('posts an offline category, a product in it and a sale of it with the ids the backend gave', async () => {
    const cat = await storage.queueOfflineCategorie({ nom: 'Boissons' });
    const prod = await storage.queueOfflineProduit({
      nom: 'Jus',
      categorie_id: cat['id'],
      quantite: 5,
      prix_vente: 800,
    });
    await storage.queueOfflineVente({
      produits: [{ produits: { id: prod['id'], nom: 'Jus' }, quantite: 2, prix: 800 }],
      montant_total: 1600,
    });

    const done = sync.syncNow(false);
    const catReq = await next('POST', `${API}/categories`);
    expect(catReq.request.body).toEqual({
      nom: 'Boissons',
      description: '',
      boutique_id: 3,
    });
    expect(catReq.request.headers.get('X-Boutique-Id')).toBe('3');
    catReq.flush({ id: 41 });

    const prodReq = await next('POST', `${API}/produits`);
    const form = prodReq.request.body as FormData;
    expect([form.get('nom'), form.get('categorie_id'), form.get('quantite'), form.get('prix_detail')]).toEqual(['Jus', '41', '5', '800']);
    prodReq.flush({ produit: { id: 77 } });
    (await next('GET', `${API}/produits`)).flush([{ id: 77, nom: 'Jus', stock: { quantite: 5 } }]);

    const salesReq = await next('POST', `${API}/ventes/sync-offline`);
    const [vente] = salesReq.request.body.ventes;
    expect(vente.produits[0].produits.id).toBe(77);
    salesReq.flush({ synced: [{ offline_id: vente.offline_id }], errors: [] });
    await done;

    expect(toastr.success).toHaveBeenCalledWith(
      '1 produit(s), 1 catégorie(s), 1 vente(s) synchronisé(s) avec succès avec le serveur !',
      'Synchronisation Réussie',
    );
    expect(await storage.getPendingCount()).toBe(0);
    expect((await storage.getProduits()).map((p) => p['id'])).toEqual([77]);
    http.verify();
  });

  it('runs once when pressed while an automatic run is going on', async () => {
    await storage.queueOfflineCategorie({ nom: 'A' });
    const first = sync.syncNow(true);
    const second = sync.syncNow(false);
    await second;
    (await next('POST', `${API}/categories`)).flush({ id: 1 });
    await first;
    http.verify();
    expect(toastr.info).not.toHaveBeenCalled();
  });

  it('keeps a refused sale queued and says so', async () => {
    await storage.queueOfflineVente({ produits: [], montant_total: 1 });
    await storage.queueOfflineVente({ produits: [], montant_total: 2 });
    const done = sync.syncNow(true);
    const req = await next('POST', `${API}/ventes/sync-offline`);
    const [a, b] = req.request.body.ventes;
    req.flush({
      synced: [{ offline_id: a.offline_id }],
      errors: [{ offline_id: b.offline_id, message: 'Stock' }],
    });
    await done;
    expect(toastr.warning).toHaveBeenCalledWith('1 vente(s) synchronisé(s), mais 1 opération(s) en attente.', 'Synchronisation Partielle');
    expect((await storage.getPendingVentes()).map((v) => v['offline_id'])).toEqual([b.offline_id]);
  });

  it('keeps a sale queued while the sales request is on its way for the next run', async () => {
    await storage.queueOfflineVente({ produits: [], montant_total: 1 });
    const done = sync.syncNow(true);
    const req = await next('POST', `${API}/ventes/sync-offline`);
    const late = await storage.queueOfflineVente({ produits: [], montant_total: 2 });
    req.flush({ synced: req.request.body.ventes.map((v: { offline_id: string }) => ({ offline_id: v.offline_id })), errors: [] });
    await done;
    expect((await storage.getPendingVentes()).map((v) => v['offline_id'])).toEqual([late]);
    expect(await firstValueFrom(sync.pendingCount$)).toBe(1);
  });

  it('tells a manual press that nothing is pending, and an automatic run nothing at all', async () => {
    await sync.syncNow(true);
    expect(toastr.info).not.toHaveBeenCalled();
    await sync.syncNow(false);
    expect(toastr.info).toHaveBeenCalledWith('Toutes vos opérations hors-ligne sont déjà synchronisées.', 'À jour');
  });

  it('reports a failed sales request and keeps everything queued', async () => {
    await storage.queueOfflineVente({ produits: [] });
    const done = sync.syncNow(false);
    (await next('POST', `${API}/ventes/sync-offline`)).flush('down', {
      status: 500,
      statusText: 'Server Error',
    });
    await done;
    expect(toastr.error).toHaveBeenCalledWith('Échec de synchronisation avec le serveur. Nouvelle tentative ultérieure.', 'Erreur Réseau');
    expect(await storage.getPendingCount()).toBe(1);
    let syncing = true;
    sync.isSyncing$.subscribe((s) => (syncing = s)).unsubscribe();
    expect(syncing).toBe(false);
  });
});
