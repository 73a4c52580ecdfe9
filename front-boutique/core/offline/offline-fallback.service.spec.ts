import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { TestBed } from '@angular/core/testing';
import { ToastrService } from 'ngx-toastr';
import { Subject, firstValueFrom, of, throwError } from 'rxjs';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from '../api/api-error';
import { NetworkService } from './network.service';
import { OfflineFallbackService } from './offline-fallback.service';
import { OfflineStorageService } from './offline-storage.service';
import { OfflineSyncService } from './offline-sync.service';

const network = { isOnline: true, isOnline$: new Subject<boolean>() };
let fallback: OfflineFallbackService;
let storage: OfflineStorageService;
const unreachable = () => throwError(() => new ApiError('Impossible de contacter le serveur.', 0));

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory();
  localStorage.clear();
  network.isOnline = true;
  TestBed.configureTestingModule({
    providers: [
      {
        provide: ToastrService,
        useValue: {
          success: vi.fn(),
          info: vi.fn(),
          warning: vi.fn(),
          error: vi.fn(),
        },
      },
      { provide: NetworkService, useValue: network },
      {
        provide: OfflineSyncService,
        useValue: { refreshPendingCount: vi.fn(async () => 0) },
      },
    ],
  });
  fallback = TestBed.inject(OfflineFallbackService);
  storage = TestBed.inject(OfflineStorageService);
});

afterEach(() => vi.restoreAllMocks());

describe('DataService fall-backs', () => {
  it('records a sale offline when the backend cannot be reached, lowering the local stock', async () => {
    await storage.cacheProduits([{ id: 5, nom: 'Savon', stock: { quantite: 4 } }]);
    const reply = await firstValueFrom(
      fallback.add('http://h/api/ventes', { produits: [{ produits: { id: 5 }, quantite: 3 }] }, unreachable),
    );
    expect(reply).toMatchObject({ is_offline: true, factID: null });
    expect((reply as { venteID: string }).venteID).toMatch(/^local_off_\d+_[a-z0-9]{6}$/);
    expect((await storage.getProduitById(5))?.['stock'].quantite).toBe(1);
  });

  it('queues a sale whose reply was lost under the offline id it was sent with', async () => {
    const sent: Record<string, unknown>[] = [];
    const lostReply = (body: unknown) => {
      sent.push(body as Record<string, unknown>);
      return unreachable();
    };
    await firstValueFrom(fallback.add('http://h/api/ventes', { produits: [{ id: 5, quantite: 1 }] }, lostReply));
    expect(sent[0]['offline_id']).toMatch(/^off_\d+_[a-z0-9]{6}$/);
    expect((await storage.getPendingVentes()).map((v) => v['offline_id'])).toEqual([sent[0]['offline_id']]);
  });

  it('answers a queued sale as recorded even when lowering the local stock fails', async () => {
    vi.spyOn(storage, 'updateLocalStock').mockRejectedValue(new Error('IndexedDB non disponible'));
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const reply = await firstValueFrom(fallback.add('http://h/api/ventes', { produits: [{ id: 5, quantite: 1 }] }, unreachable));
    expect(reply).toMatchObject({ is_offline: true });
    expect(await storage.getPendingVentes()).toHaveLength(1);
  });

  it('passes a refusal of the backend on instead of queueing it', async () => {
    const refused = throwError(() => new ApiError('Erreur de validation.', 422));
    await expect(firstValueFrom(fallback.add('http://h/api/ventes', { produits: [] }, () => refused))).rejects.toMatchObject({ status: 422 });
    expect(await storage.getPendingCount()).toBe(0);
  });

  it('answers the merged local product list online and the same list when the backend is gone', async () => {
    const online = await firstValueFrom(fallback.getAll('http://h/api/produits', of([{ id: 1, nom: 'A' }])));
    expect(online).toEqual([expect.objectContaining({ id: 1, nom: 'A' })]);
    network.isOnline = false;
    expect(await firstValueFrom(fallback.getAll('http://h/api/produits', unreachable()))).toEqual(online);
  });

  it('answers the product list without waiting for the offline copy, the products recorded offline first', async () => {
    await storage.queueOfflineProduit({ nom: 'Bissap 1L', prix_vente: 500, quantite: 3 });
    const copy = vi.spyOn(storage, 'cacheProduits').mockReturnValue(new Promise(() => undefined));
    const reply = [{ id: 1, nom: 'A' }, { id: 2, nom: 'B', quantite: 4 }];
    const listed = (await firstValueFrom(fallback.getAll('http://h/api/produits', of(reply)))) as Array<Record<string, any>>;
    expect(copy).toHaveBeenCalledWith(reply);
    expect(listed.map((p) => p['nom'])).toEqual(['Bissap 1L', 'B', 'A']);
    expect(listed[1]['stock']).toMatchObject({ quantite: 4 });
  });

  it('lists pending sales first in an offline history read', async () => {
    await firstValueFrom(fallback.getAll('http://h/api/historique', of([{ id: 9 }])));
    await storage.queueOfflineVente({ client_nom: '', produits: [] });
    network.isOnline = false;
    const rows = (await firstValueFrom(fallback.getAll('http://h/api/historique', of([])))) as Array<Record<string, unknown>>;
    expect(rows.map((r) => r['client_nom'] ?? r['id'])).toEqual(['ANONYME', 9]);
  });

  it('answers the last reply of other reads, or the error when none was kept', async () => {
    await expect(firstValueFrom(fallback.getAll('http://h/api/summary', unreachable()))).rejects.toMatchObject({ status: 0 });
    await firstValueFrom(fallback.getAll('http://h/api/summary', of({ total: 5 })));
    expect(await firstValueFrom(fallback.getAll('http://h/api/summary', unreachable()))).toEqual({ total: 5 });
  });
});
