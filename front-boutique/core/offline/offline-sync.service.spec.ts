import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { provideHttpClient } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { ToastrService } from 'ngx-toastr';
import { Subject } from 'rxjs';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { SessionStore } from '../auth/session.store';
import { CurrentBoutiqueStore } from '../boutique/current-boutique.store';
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

/** Lets the count started by a change of session, boutique or network end (and the run it may start). */
async function settle(): Promise<void> {
  TestBed.tick();
  await new Promise((resolve) => setTimeout(resolve, 30));
}

beforeEach(async () => {
  globalThis.indexedDB = new IDBFactory();
  localStorage.clear();
  localStorage.setItem('boutique_id', '3');
  localStorage.setItem('access_token', 'tok');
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
  await settle();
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
    // Sent with its offline id, so a resend after a lost reply is recorded once.
    expect(catReq.request.body).toEqual({
      nom: 'Boissons',
      description: '',
      boutique_id: 3,
      offline_id: cat['offline_id'],
    });
    expect(catReq.request.headers.get('X-Boutique-Id')).toBe('3');
    catReq.flush({ id: 41 });

    const prodReq = await next('POST', `${API}/produits`);
    const form = prodReq.request.body as FormData;
    expect([form.get('nom'), form.get('categorie_id'), form.get('quantite'), form.get('prix_detail')]).toEqual(['Jus', '41', '5', '800']);
    expect(form.get('offline_id')).toBe(prod['offline_id']);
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

  it.each([
    [
      'the settled reply',
      (a: string, b: string, c: string) => ({
        synced: [
          { index: 0, offline_id: a, statut: 'enregistree' },
          { index: 1, offline_id: b, statut: 'deja_enregistree' },
        ],
        errors: [
          {
            index: 2,
            offline_id: c,
            statut: 'refusee',
            message: 'Stock insuffisant pour Savon.',
            errors: { 'produits.0.quantite': ['Stock insuffisant pour Savon.'] },
          },
        ],
      }),
    ],
    [
      'an older reply',
      (a: string, b: string, c: string) => ({
        synced: [{ offline_id: a }, { offline_id: b }],
        errors: [
          { offline_id: c, message: 'Stock insuffisant pour Savon.', errors: { 'produits.0.quantite': ['Stock insuffisant pour Savon.'] } },
        ],
      }),
    ],
  ])('moves a refused sale out of the queue to the refused sales with its reason, and records the others (%s)', async (_, reply) => {
    for (const quantite of [1, 2, 3]) await storage.queueOfflineVente({ produits: [{ id: 5, quantite }], montant_total: 500 * quantite });
    const done = sync.syncNow(true);
    const req = await next('POST', `${API}/ventes/sync-offline`);
    const sent = req.request.body.ventes;
    const [a, b, c] = sent.map((v: { offline_id: string }) => v.offline_id);
    req.flush(reply(a, b, c));
    await done;
    expect(await storage.getPendingVentes()).toEqual([]);
    const [refused] = await storage.getRefusedVentes();
    // The sale is kept whole, lines included, beside the reason.
    expect(refused).toMatchObject({ offline_id: c, motif: 'Stock insuffisant pour Savon.', boutique_id: 3, vente: sent[2] });
    expect([sync.pendingCount(), sync.refusedCount()]).toEqual([0, 1]);
    expect(toastr.success).toHaveBeenCalledWith('2 vente(s) synchronisé(s) avec succès avec le serveur !', 'Synchronisation Réussie');
    expect(toastr.warning).toHaveBeenCalledWith(
      '1 vente(s) refusée(s) par le serveur : consultez la liste des ventes refusées pour le motif.',
      'Ventes Refusées',
    );
  });

  it('keeps queued a sale the server could not settle', async () => {
    await storage.queueOfflineVente({ produits: [], montant_total: 1 });
    const done = sync.syncNow(true);
    const req = await next('POST', `${API}/ventes/sync-offline`);
    const [a] = req.request.body.ventes;
    req.flush({ synced: [], errors: [{ index: 0, offline_id: a.offline_id, statut: 'a_reessayer', message: 'Erreur interne' }] });
    await done;
    expect(toastr.warning).toHaveBeenCalledWith('0 élément synchronisé(s), mais 1 opération(s) en attente.', 'Synchronisation Partielle');
    expect((await storage.getPendingVentes()).map((v) => v['offline_id'])).toEqual([a.offline_id]);
    expect(await storage.getRefusedVentes()).toEqual([]);
  });

  it('keeps a sale queued while the sales request is on its way for the next run', async () => {
    await storage.queueOfflineVente({ produits: [], montant_total: 1 });
    const done = sync.syncNow(true);
    const req = await next('POST', `${API}/ventes/sync-offline`);
    const late = await storage.queueOfflineVente({ produits: [], montant_total: 2 });
    req.flush({ synced: req.request.body.ventes.map((v: { offline_id: string }) => ({ offline_id: v.offline_id })), errors: [] });
    await done;
    expect((await storage.getPendingVentes()).map((v) => v['offline_id'])).toEqual([late]);
    expect(sync.pendingCount()).toBe(1);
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
    expect(sync.isSyncing()).toBe(false);
  });
});

describe('OfflineSyncService follows the session and the boutique', () => {
  const session = () => TestBed.inject(SessionStore);
  const boutique = () => TestBed.inject(CurrentBoutiqueStore);

  async function queueIn(boutiqueId: string, montant: number): Promise<string> {
    localStorage.setItem('boutique_id', boutiqueId);
    const id = await storage.queueOfflineVente({ produits: [], montant_total: montant });
    localStorage.setItem('boutique_id', boutique().id() ?? '');
    return id;
  }

  it('never synchronises without a session, and does right after sign-in, then for each boutique chosen', async () => {
    session().end();
    await settle();
    const in3 = await queueIn('3', 1);
    const in4 = await queueIn('4', 2);
    await sync.refreshPendingCount();
    await settle();
    http.expectNone(`${API}/ventes/sync-offline`);
    expect(sync.pendingCount()).toBe(1);

    session().open('tok-2');
    await settle();
    const first = await next('POST', `${API}/ventes/sync-offline`);
    expect(first.request.headers.get('Authorization')).toBe('Bearer tok-2');
    expect(first.request.headers.get('X-Boutique-Id')).toBe('3');
    expect(first.request.body.ventes.map((v: { offline_id: string }) => v.offline_id)).toEqual([in3]);
    first.flush({ synced: [{ offline_id: in3 }], errors: [] });
    await settle();
    expect(sync.pendingCount()).toBe(0);

    boutique().select('4', 'Quartier');
    await settle();
    const second = await next('POST', `${API}/ventes/sync-offline`);
    expect(second.request.headers.get('X-Boutique-Id')).toBe('4');
    expect(second.request.body.ventes.map((v: { offline_id: string }) => v.offline_id)).toEqual([in4]);
    second.flush({ synced: [{ offline_id: in4 }], errors: [] });
    await settle();
    expect(sync.pendingCount()).toBe(0);
    expect(toastr.error).not.toHaveBeenCalled();
  });

  it('recounts for the boutique chosen', async () => {
    await queueIn('4', 1);
    await queueIn('4', 2);
    session().end();
    boutique().select('4', 'Quartier');
    await settle();
    expect(sync.pendingCount()).toBe(2);
    boutique().select('3', 'Centre');
    await settle();
    expect(sync.pendingCount()).toBe(0);
  });

  it('stops a run whose boutique is left, sending nothing of it under the new boutique', async () => {
    await storage.queueOfflineCategorie({ nom: 'A' });
    await storage.queueOfflineCategorie({ nom: 'B' });
    const done = sync.syncNow(true);
    const firstCat = await next('POST', `${API}/categories`);
    // The queue is keyed by offline id, so either category may go first.
    const left = firstCat.request.body.nom === 'A' ? 'B' : 'A';
    boutique().select('4', 'Quartier');
    firstCat.flush({ id: 41 });
    await done;
    await settle();
    http.expectNone(`${API}/categories`);
    localStorage.setItem('boutique_id', '3');
    expect((await storage.getPendingCategories(3)).map((c) => c['payload'].nom)).toEqual([left]);
  });
});
