import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { beforeEach, describe, expect, it } from 'vitest';
import { OfflineStorageService } from './offline-storage.service';

let store: OfflineStorageService;

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory();
  localStorage.clear();
  localStorage.setItem('boutique_id', '1');
  store = new OfflineStorageService();
});

describe('offline product store', () => {
  it('never takes the local stock below 0', async () => {
    await store.cacheProduits([
      {
        id: 5,
        nom: 'Savon',
        quantite: 2,
        stock: { quantite: 2, prix_vente: 500 },
      },
    ]);
    await store.updateLocalStock(5, 3);
    const [p] = await store.getProduits();
    expect(p['stock'].quantite).toBe(0);
    expect(p['quantite']).toBe(0);
  });

  it('builds a stock for a product received without one', async () => {
    await store.cacheProduits([{ id: 8, nom: 'Riz', quantite: 4, prix_detail: 900 }]);
    expect((await store.getProduitById(8))?.['stock']).toEqual({
      produit_id: 8,
      boutique_id: 1,
      quantite: 4,
      prix_vente: 900,
      prix_achat: 0,
    });
  });

  it('keeps products created offline through a refresh, lists them first, and tracks their stock in the queue', async () => {
    const offline = await store.queueOfflineProduit({
      nom: 'Nouveau',
      quantite: '3',
      prix_vente: '1200',
      categorie_id: '1',
    });
    await store.cacheProduits([
      { id: 2, nom: 'Ancien', stock: { quantite: 1 } },
      { id: 30, nom: 'Récent', stock: { quantite: 1 } },
    ]);
    expect((await store.getProduits()).map((p) => p['nom'])).toEqual(['Nouveau', 'Récent', 'Ancien']);
    expect(offline['reference']).toMatch(/^OFF-\d{1,5}$/);
    expect(offline['prix_detail']).toBe(1200);

    await store.updateLocalStock(offline['id'], 1);
    const [queued] = await store.getPendingProduits();
    expect(queued['produit_obj'].stock.quantite).toBe(2);
    expect((await store.getProduitById(offline['offline_id']))?.['stock'].quantite).toBe(2);
  });

  it('reads a multipart product form, taking only a non-empty image file', async () => {
    const form = new FormData();
    form.append('nom', 'Lampe');
    form.append('prix_vente', '2500');
    form.append('config', '{"marque":"X"}');
    form.append(
      'image',
      new File([new Uint8Array([137, 80, 78, 71])], 'l.png', {
        type: 'image/png',
      }),
    );
    const p = await store.queueOfflineProduit(form);
    expect(p['image']).toMatch(/^data:image\/png;base64,/);
    expect(p['config']).toEqual({ marque: 'X' });
    const [queued] = await store.getPendingProduits();
    expect(queued['payload']).toMatchObject({
      nom: 'Lampe',
      config: '{"marque":"X"}',
      categorie_id: 1,
      image_base64: p['image'],
    });
  });
});

describe('boutique scoping', () => {
  it('takes a boutique stored as "null" as boutique 1', async () => {
    localStorage.setItem('boutique_id', 'null');
    await store.queueOfflineVente({ montant_total: 100, produits: [] });
    localStorage.setItem('boutique_id', '1');
    expect(await store.getPendingCount()).toBe(1);
  });

  it('caches the same address once per boutique and keeps queues apart', async () => {
    await store.setGenericCache('http://x/api/summary', { total: 1 });
    await store.queueOfflineVente({ montant_total: 1 });
    localStorage.setItem('boutique_id', '2');
    expect(await store.getGenericCache('http://x/api/summary')).toBeUndefined();
    await store.setGenericCache('http://x/api/summary', { total: 2 });
    expect(await store.getGenericCache('http://x/api/summary')).toEqual({
      total: 2,
    });
    expect(await store.getPendingCount()).toBe(0);
    localStorage.setItem('boutique_id', '1');
    expect(await store.getGenericCache('http://x/api/summary')).toEqual({
      total: 1,
    });
  });
});

describe('id remapping after a synchronisation', () => {
  it('moves backend ids into the queued product and sale, then clears the temporary records', async () => {
    const cat = await store.queueOfflineCategorie({ nom: 'Boissons' });
    const prod = await store.queueOfflineProduit({
      nom: 'Jus',
      categorie_id: cat['id'],
      quantite: 5,
      prix_vente: 800,
    });
    expect(prod['categorie']).toMatchObject({ id: cat['id'], nom: 'Boissons' });
    await store.queueOfflineVente({
      produits: [{ produits: { id: prod['id'], nom: 'Jus' }, quantite: 1, prix: 800 }],
    });

    await store.remapTempCategoryIdsInProduitsQueue(new Map([[cat['id'], 41]]));
    await store.clearSyncedCategories([cat['offline_id']], [cat['id']]);
    const [queuedProduit] = await store.getPendingProduits();
    expect(queuedProduit['payload'].categorie_id).toBe(41);
    expect(queuedProduit['produit_obj'].categorie.id).toBe(41);
    expect(await store.getCategories()).toEqual([]);

    await store.remapTempProductIdsInVentesQueue(new Map([[prod['id'], 77]]));
    await store.clearSyncedProduits([prod['offline_id']], [prod['id']]);
    const [vente] = await store.getPendingVentes();
    expect(vente['produits'][0].produits.id).toBe(77);
    expect(await store.getProduits()).toEqual([]);
    expect(await store.getPendingCount()).toBe(1);
  });
});
