import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { provideHttpClient } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { ToastrService } from 'ngx-toastr';
import { BehaviorSubject, firstValueFrom } from 'rxjs';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { NetworkService } from '../../core/offline/network.service';
import { OfflineStorageService } from '../../core/offline/offline-storage.service';
import { ProductService } from './product.service';

const network = { isOnline: true, isOnline$: new BehaviorSubject(true) };

describe('ProductService', () => {
  let products: ProductService;
  let storage: OfflineStorageService;
  let backend: HttpTestingController;

  beforeEach(() => {
    globalThis.indexedDB = new IDBFactory();
    localStorage.setItem('boutique_id', '2');
    network.isOnline = true;
    TestBed.configureTestingModule({
      providers: [
        provideHttpClient(),
        provideHttpClientTesting(),
        { provide: NetworkService, useValue: network },
        { provide: ToastrService, useValue: { success: vi.fn(), info: vi.fn(), warning: vi.fn(), error: vi.fn() } },
      ],
    });
    products = TestBed.inject(ProductService);
    storage = TestBed.inject(OfflineStorageService);
    backend = TestBed.inject(HttpTestingController);
  });

  it('opens a product from the offline copy when the backend does not answer', async () => {
    await storage.cacheProduits([{ id: 9, nom: 'Savon', stock: { quantite: 4 } }]);
    const opened = firstValueFrom(products.editProd(9));
    const req = await vi.waitFor(() => backend.expectOne(`${EndpointCatalogue.PRODUITS}/editProd/9`));
    expect(req.request.headers.get('X-Boutique-Id')).toBe('2');
    req.error(new ProgressEvent('error'), { status: 0 });
    expect(await opened).toMatchObject({ id: 9, nom: 'Savon' });
  });

  it('queues a product created offline and answers it at once; an update needs the backend', async () => {
    network.isOnline = false;
    const form = new FormData();
    form.append('nom', 'Bissap');
    const created = await firstValueFrom(products.createProduit(EndpointCatalogue.PRODUITS, form));
    expect(created).toMatchObject({ nom: 'Bissap', is_offline: true });
    expect(await storage.getPendingCount()).toBe(1);
    backend.expectNone(EndpointCatalogue.PRODUITS);

    network.isOnline = true;
    products.updateProd(9, form).subscribe({ error: () => undefined });
    const update = backend.expectOne(`${EndpointCatalogue.PRODUITS}/9`);
    expect(update.request.method).toBe('POST');
    expect(update.request.headers.has('Content-Type')).toBe(false);
  });
});
