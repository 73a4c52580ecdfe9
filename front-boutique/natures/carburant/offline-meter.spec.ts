import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { TestBed } from '@angular/core/testing';
import { ToastrService } from 'ngx-toastr';
import { Subject, firstValueFrom, throwError } from 'rxjs';
import { ApiError } from '../../core/api/api-error';
import { NetworkService } from '../../core/offline/network.service';
import { OfflineFallbackService } from '../../core/offline/offline-fallback.service';
import { OfflineStorageService } from '../../core/offline/offline-storage.service';
import { OfflineSyncService } from '../../core/offline/offline-sync.service';
import { Produit } from '../../sales/products/product.model';
import { fuelOf, fuelSaleRequest, readIndex, readManual, sessionLine, switchMode } from './fuel';

describe('a pump session recorded offline', () => {
  it('moves the cached meter of the pumps read by index, so the next offline session starts from it', async () => {
    globalThis.indexedDB = new IDBFactory();
    localStorage.setItem('boutique_id', '1');
    TestBed.configureTestingModule({
      providers: [
        { provide: ToastrService, useValue: { success: vi.fn(), info: vi.fn(), warning: vi.fn(), error: vi.fn() } },
        { provide: NetworkService, useValue: { isOnline: false, isOnline$: new Subject<boolean>() } },
        { provide: OfflineSyncService, useValue: { refreshPendingCount: vi.fn(async () => 0) } },
      ],
    });
    const storage = TestBed.inject(OfflineStorageService);
    const pump = (id: number, meter: number): Produit => ({
      id,
      nom: `Pompe ${id}`,
      config: { type_carburant: 'Super', pompe_numero: `P-0${id}`, compteur_initial: meter },
      stock: { quantite: 5000, prix_vente: 650 },
    });
    await storage.cacheProduits([pump(1, 1000), pump(2, 400)]);

    const byIndex = readIndex(sessionLine(pump(1, 1000)), 1012.25).line;
    const byBarrel = readManual(switchMode(sessionLine(pump(2, 400))), 'baril', 1);
    const unreachable = () => throwError(() => new ApiError('Impossible de contacter le serveur.', 0));
    await firstValueFrom(
      TestBed.inject(OfflineFallbackService).add('http://h/api/ventes', fuelSaleRequest([byIndex, byBarrel], '', 'contant', '2026-01-02 08:00:00'), unreachable),
    );

    const [first, second] = [(await storage.getProduitById(1)) as Produit, (await storage.getProduitById(2)) as Produit];
    expect(fuelOf(first).compteur_initial).toBe(1012.25);
    expect(first.stock?.quantite).toBe(5000 - 12.25);
    expect(fuelOf(second).compteur_initial).toBe(400);
    expect(second.stock?.quantite).toBe(4800);
    expect(sessionLine(first).index_depart).toBe(1012.25);
  });
});
