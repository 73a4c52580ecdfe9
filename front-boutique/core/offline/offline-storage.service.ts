import { Injectable } from '@angular/core';
import { OfflineDb, OfflineRecord, openOfflineDb } from './offline-db';
import {
  belongsToBoutique,
  currentBoutiqueNumber,
  newOfflineCategorieId,
  newOfflineProduitId,
  newOfflineVenteId,
  newTempId,
  todayIso,
} from './offline-scope';
import { SaleRefusal } from './sale-sync-reply';

/** Input of a product recorded offline: the product form's multipart body or a plain object. */
export type OfflineProduitInput = FormData | OfflineRecord;

const num = (v: unknown, fallback = 0): number => {
  const n = Number(v);
  return v === undefined || v === null || v === '' || Number.isNaN(n) ? fallback : n;
};
/** Product writes issued between two pauses of the offline copy. */
const CACHE_CHUNK = 500;
const given = (v: unknown): boolean => v !== undefined && v !== null && v !== '';

/** Offline products first, then the newest (largest absolute id) first. */
function offlineFirst(a: OfflineRecord, b: OfflineRecord): number {
  const ao = a['is_offline'] ? 1 : 0;
  const bo = b['is_offline'] ? 1 : 0;
  if (ao !== bo) return bo - ao;
  return Math.abs(num(b['id'])) - Math.abs(num(a['id']));
}

function readAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(file);
  });
}

/**
 * The webview's IndexedDB copy of products, categories and customers, the cache of other reads,
 * and the queues of sales, products and categories recorded while the backend was out of reach.
 * Every record is scoped by boutique so that several boutiques on one machine never mix.
 */
@Injectable({ providedIn: 'root' })
export class OfflineStorageService {
  private dbPromise: Promise<OfflineDb> | null = null;

  private db(): Promise<OfflineDb> {
    if (!this.dbPromise) {
      this.dbPromise = openOfflineDb().catch((err) => {
        console.error('Erreur IndexedDB Korvel:', err);
        this.dbPromise = null;
        throw err instanceof Error && err.message === 'IndexedDB non disponible' ? err : new Error('IndexedDB non disponible');
      });
    }
    return this.dbPromise;
  }

  // ----- generic cache -----

  async setGenericCache(url: string, data: unknown): Promise<void> {
    try {
      const boutique = currentBoutiqueNumber();
      const db = await this.db();
      await db.put('generic_cache', {
        cache_key: `${boutique}:${url}`,
        boutique_id: boutique,
        url,
        data,
        updated_at: Date.now(),
      });
    } catch {
      // a cache write that fails only costs an offline answer later
    }
  }

  async getGenericCache<T = unknown>(url: string): Promise<T | undefined> {
    try {
      const db = await this.db();
      const entry = await db.get('generic_cache', `${currentBoutiqueNumber()}:${url}`);
      return entry?.['data'] as T | undefined;
    } catch {
      return undefined;
    }
  }

  // ----- products -----

  private asCachedProduit(p: OfflineRecord, boutique: number): OfflineRecord {
    if (p['stock'] && p['boutique_id'] !== undefined && p['boutique_id'] !== null) return p;
    const boutiqueId = p['boutique_id'] ?? p['stock']?.boutique_id ?? boutique;
    const stock = p['stock'] ?? {
      produit_id: p['id'],
      boutique_id: boutique,
      quantite: num(p['quantite']),
      prix_vente: num(p['prix_vente'] || p['prix_detail']),
      prix_achat: num(p['prix_achat']),
    };
    return { ...p, boutique_id: boutiqueId, stock };
  }

  /**
   * Replaces the boutique's copy of the backend's products in one transaction, issuing the writes in
   * chunks so that a large catalogue leaves the page free to draw and answer keys between them.
   */
  async cacheProduits(produits: OfflineRecord[]): Promise<void> {
    const boutique = currentBoutiqueNumber();
    const db = await this.db();
    const tx = db.transaction(['produits', 'produits_queue'], 'readwrite');
    const store = tx.objectStore('produits');
    const [existing, queued] = await Promise.all([store.getAll(), tx.objectStore('produits_queue').getAll()]);
    const records: OfflineRecord[] = [];
    for (const p of produits) {
      if (p && p['id'] !== undefined && p['id'] !== null) records.push(this.asCachedProduit(p, boutique));
    }
    for (const q of queued) {
      if (num(q['boutique_id']) === boutique && q['produit_obj']) records.push(q['produit_obj']);
    }
    // Requests of one transaction run in order; waiting for the last of a chunk keeps the transaction alive.
    const writes: Promise<unknown>[] = [];
    for (const p of existing) {
      if (belongsToBoutique(p, boutique) && !p['is_offline']) writes.push(store.delete(p['id']));
    }
    for (let from = 0; from < records.length; from += CACHE_CHUNK) {
      for (const record of records.slice(from, from + CACHE_CHUNK)) writes.push(store.put(record));
      await writes[writes.length - 1];
    }
    await Promise.all([...writes, tx.done]);
  }

  async getProduits(): Promise<OfflineRecord[]> {
    const db = await this.db();
    const [queued, stored] = await Promise.all([db.getAll('produits_queue'), db.getAll('produits')]);
    return this.mergedProduits(queued, stored, currentBoutiqueNumber());
  }

  /** Products recorded offline and not yet sent, of every boutique; none when the store cannot be opened. */
  async queuedProduits(): Promise<OfflineRecord[]> {
    try {
      return await (await this.db()).getAll('produits_queue');
    } catch {
      return [];
    }
  }

  /** What `getProduits` answers once `produits` is cached, without waiting for the copy. */
  produitsWithQueued(produits: OfflineRecord[], queued: OfflineRecord[]): OfflineRecord[] {
    const boutique = currentBoutiqueNumber();
    const listed = produits.filter((p) => p && p['id'] !== undefined && p['id'] !== null).map((p) => this.asCachedProduit(p, boutique));
    return this.mergedProduits(queued, listed, boutique);
  }

  /** Queued products win over their copy; offline ones first, then the newest. */
  private mergedProduits(queued: OfflineRecord[], stored: OfflineRecord[], boutique: number): OfflineRecord[] {
    const byId = new Map<number, OfflineRecord>();
    for (const q of queued) {
      if (num(q['boutique_id']) === boutique && q['produit_obj']) byId.set(q['produit_obj'].id, q['produit_obj']);
    }
    for (const p of stored) {
      if (belongsToBoutique(p, boutique) && !byId.has(p['id'])) byId.set(p['id'], p);
    }
    return [...byId.values()].sort(offlineFirst);
  }

  async getProduitById(id: number | string): Promise<OfflineRecord | undefined> {
    const wanted = String(id);
    return (await this.getProduits()).find((p) => String(p['id']) === wanted || String(p['offline_id']) === wanted);
  }

  async queueOfflineProduit(input: OfflineProduitInput): Promise<OfflineRecord> {
    const fields: OfflineRecord = {};
    let image: string | undefined;
    if (typeof FormData !== 'undefined' && input instanceof FormData) {
      for (const [key, value] of input.entries()) {
        if (typeof value === 'string') fields[key] = value;
        else if (value.size > 0 && value.type.startsWith('image/')) image = await readAsDataUrl(value);
      }
    } else {
      Object.assign(fields, input);
      const file = fields['image'];
      if (typeof Blob !== 'undefined' && file instanceof Blob) {
        image = file.size > 0 ? await readAsDataUrl(file) : undefined;
        delete fields['image'];
      }
    }
    if (!image && typeof fields['image_base64'] === 'string' && fields['image_base64']) image = fields['image_base64'];

    const boutique = currentBoutiqueNumber();
    const now = new Date();
    const tempId = newTempId(now.getTime());
    const offlineId = newOfflineProduitId(now.getTime());
    const categorieId = given(fields['categorie_id']) ? num(fields['categorie_id'], 1) : 1;
    let config: unknown = fields['config'];
    if (typeof config === 'string') {
      try {
        config = JSON.parse(config);
      } catch {
        config = undefined;
      }
    }
    const prixVente = num(fields['prix_vente'] || fields['prix_detail']);
    const quantite = num(fields['quantite']);
    const prixAchat = num(fields['prix_achat']);
    const description = fields['description'] ?? '';
    const dateAchat = fields['date_achat'] || fields['dateAchat'] || todayIso(now);

    const db = await this.db();
    const tx = db.transaction(['produits', 'produits_queue', 'categories'], 'readwrite');
    const categorie = (await tx.objectStore('categories').get(categorieId)) ?? {
      id: categorieId,
      nom: fields['categorie_nom'] || 'Général',
      boutique_id: boutique,
    };
    const produit: OfflineRecord = {
      id: tempId,
      offline_id: offlineId,
      is_offline: true,
      boutique_id: boutique,
      nom: fields['nom'] || 'Produit Hors-Ligne',
      reference: fields['reference'] || `OFF-${String(Math.abs(tempId)).slice(-5)}`,
      description,
      categorie_id: categorieId,
      categorie,
      prix_vente: prixVente,
      prix_achat: prixAchat,
      prix_detail: num(fields['prix_detail']) || prixVente,
      prix_master: num(fields['prix_master']),
      quantite,
      image,
      config,
      created_at: now.toISOString(),
      updated_at: now.toISOString(),
      stock: {
        id: tempId,
        produit_id: tempId,
        boutique_id: boutique,
        quantite,
        prix_vente: prixVente,
        prix_achat: prixAchat,
        date_reapprovisionnement: todayIso(now),
        description,
      },
    };
    const payload: OfflineRecord = {
      offline_id: offlineId,
      temp_id: tempId,
      boutique_id: boutique,
      nom: produit['nom'],
      reference: produit['reference'],
      description,
      categorie_id: categorieId,
      quantite,
      prix_vente: prixVente,
      prix_achat: prixAchat,
      prix_detail: produit['prix_detail'],
      prix_master: produit['prix_master'],
      config: typeof fields['config'] === 'string' ? fields['config'] : config === undefined ? undefined : JSON.stringify(config),
      image_base64: image,
      date_achat: dateAchat,
    };
    await tx.objectStore('produits').put(produit);
    await tx.objectStore('produits_queue').put({
      offline_id: offlineId,
      temp_id: tempId,
      boutique_id: boutique,
      payload,
      produit_obj: produit,
      created_offline_at: now.toISOString(),
    });
    await tx.done;
    return produit;
  }

  /** Lowers the local stock after an offline sale; never below 0. A pump's meter moves to `meter`. */
  async updateLocalStock(produitId: number | string, quantite: number, meter?: number): Promise<void> {
    const id = Number(produitId);
    if (Number.isNaN(id)) return;
    const db = await this.db();
    const tx = db.transaction(['produits', 'produits_queue'], 'readwrite');
    const produit = await tx.objectStore('produits').get(id);
    if (produit) {
      if (produit['stock'] && produit['stock'].quantite !== undefined) {
        produit['stock'].quantite = Math.max(0, num(produit['stock'].quantite) - quantite);
      }
      if (produit['quantite'] !== undefined) produit['quantite'] = Math.max(0, num(produit['quantite']) - quantite);
      if (meter !== undefined && Number.isFinite(meter)) produit['config'] = { ...(produit['config'] ?? {}), compteur_initial: meter };
      await tx.objectStore('produits').put(produit);
      if (produit['is_offline'] && produit['offline_id']) {
        const entry = await tx.objectStore('produits_queue').get(produit['offline_id']);
        if (entry) await tx.objectStore('produits_queue').put({ ...entry, produit_obj: produit });
      }
    }
    await tx.done;
  }

  // ----- categories -----

  async cacheCategories(categories: OfflineRecord[]): Promise<void> {
    const boutique = currentBoutiqueNumber();
    const db = await this.db();
    const tx = db.transaction(['categories', 'categories_queue'], 'readwrite');
    const store = tx.objectStore('categories');
    const [existing, queued] = await Promise.all([store.getAll(), tx.objectStore('categories_queue').getAll()]);
    const writes: Promise<unknown>[] = [];
    for (const c of existing) {
      if (belongsToBoutique(c, boutique) && !c['is_offline']) writes.push(store.delete(c['id']));
    }
    for (const c of categories) {
      if (c && c['id'] !== undefined && c['id'] !== null) writes.push(store.put({ ...c, boutique_id: c['boutique_id'] ?? boutique }));
    }
    for (const q of queued) {
      if (num(q['boutique_id']) === boutique && q['categorie_obj']) writes.push(store.put(q['categorie_obj']));
    }
    await Promise.all([...writes, tx.done]);
  }

  async getCategories(): Promise<OfflineRecord[]> {
    const boutique = currentBoutiqueNumber();
    const db = await this.db();
    return (await db.getAll('categories')).filter((c) => belongsToBoutique(c, boutique)).sort(offlineFirst);
  }

  async queueOfflineCategorie(input: OfflineRecord): Promise<OfflineRecord> {
    const boutique = currentBoutiqueNumber();
    const now = new Date();
    const tempId = newTempId(now.getTime());
    const offlineId = newOfflineCategorieId(now.getTime());
    const categorie: OfflineRecord = {
      id: tempId,
      offline_id: offlineId,
      is_offline: true,
      nom: input['nom'] || 'Catégorie Hors-Ligne',
      description: input['description'] || '',
      boutique_id: boutique,
      created_at: now.toISOString(),
      updated_at: now.toISOString(),
    };
    const db = await this.db();
    const tx = db.transaction(['categories', 'categories_queue'], 'readwrite');
    await tx.objectStore('categories').put(categorie);
    await tx.objectStore('categories_queue').put({
      offline_id: offlineId,
      temp_id: tempId,
      boutique_id: boutique,
      payload: {
        nom: categorie['nom'],
        description: categorie['description'],
        boutique_id: boutique,
      },
      categorie_obj: categorie,
      created_offline_at: now.toISOString(),
    });
    await tx.done;
    return categorie;
  }

  // ----- customers -----

  async cacheClients(clients: OfflineRecord[]): Promise<void> {
    const db = await this.db();
    const tx = db.transaction('clients', 'readwrite');
    const writes: Promise<unknown>[] = [tx.store.clear()];
    for (const c of clients) if (c && c['id'] !== undefined && c['id'] !== null) writes.push(tx.store.put(c));
    await Promise.all([...writes, tx.done]);
  }

  async getClients(): Promise<OfflineRecord[]> {
    return (await this.db()).getAll('clients');
  }

  // ----- sales queue -----

  /** Queues a sale under the offline id it was first sent with, or a new one. */
  async queueOfflineVente(vente: OfflineRecord): Promise<string> {
    const given = vente['offline_id'];
    const offlineId = typeof given === 'string' && given ? given : newOfflineVenteId();
    const db = await this.db();
    await db.put('ventes_queue', {
      ...vente,
      boutique_id: currentBoutiqueNumber(),
      offline_id: offlineId,
      created_offline_at: new Date().toISOString(),
    });
    return offlineId;
  }

  // ----- pending operations -----
  // A synchronisation names the boutique it started for: a switch while it runs must not mix queues.

  private async pending(store: 'ventes_queue' | 'produits_queue' | 'categories_queue', boutique: number): Promise<OfflineRecord[]> {
    return (await (await this.db()).getAll(store)).filter((e) => num(e['boutique_id']) === boutique);
  }

  getPendingVentes(boutique = currentBoutiqueNumber()): Promise<OfflineRecord[]> {
    return this.pending('ventes_queue', boutique);
  }

  getPendingProduits(boutique = currentBoutiqueNumber()): Promise<OfflineRecord[]> {
    return this.pending('produits_queue', boutique);
  }

  getPendingCategories(boutique = currentBoutiqueNumber()): Promise<OfflineRecord[]> {
    return this.pending('categories_queue', boutique);
  }

  async getPendingCount(boutique = currentBoutiqueNumber()): Promise<number> {
    try {
      const counts = await Promise.all([
        this.getPendingVentes(boutique),
        this.getPendingProduits(boutique),
        this.getPendingCategories(boutique),
      ]);
      return counts.reduce((sum, list) => sum + list.length, 0);
    } catch {
      return 0;
    }
  }

  async clearSyncedVentes(offlineIds: string[]): Promise<void> {
    if (!offlineIds.length) return;
    const db = await this.db();
    const tx = db.transaction('ventes_queue', 'readwrite');
    for (const id of offlineIds) await tx.store.delete(id);
    await tx.done;
  }

  async clearSyncedProduits(offlineIds: string[], tempIds: number[]): Promise<void> {
    await this.clearSynced('produits_queue', 'produits', offlineIds, tempIds);
  }

  async clearSyncedCategories(offlineIds: string[], tempIds: number[]): Promise<void> {
    await this.clearSynced('categories_queue', 'categories', offlineIds, tempIds);
  }

  private async clearSynced(
    queue: 'produits_queue' | 'categories_queue',
    records: 'produits' | 'categories',
    offlineIds: string[],
    tempIds: number[],
  ): Promise<void> {
    if (!offlineIds.length && !tempIds.length) return;
    const db = await this.db();
    const tx = db.transaction([queue, records], 'readwrite');
    for (const id of offlineIds) await tx.objectStore(queue).delete(id);
    for (const id of tempIds) await tx.objectStore(records).delete(id);
    await tx.done;
  }

  async remapTempCategoryIdsInProduitsQueue(map: Map<number, number>, boutique = currentBoutiqueNumber()): Promise<void> {
    if (!map.size) return;
    const db = await this.db();
    const tx = db.transaction(['produits_queue', 'produits'], 'readwrite');
    for (const entry of await tx.objectStore('produits_queue').getAll()) {
      if (num(entry['boutique_id']) !== boutique) continue;
      const newId = map.get(num(entry['payload']?.categorie_id, NaN));
      if (newId === undefined) continue;
      entry['payload'].categorie_id = newId;
      if (entry['produit_obj']) {
        entry['produit_obj'].categorie_id = newId;
        if (entry['produit_obj'].categorie) entry['produit_obj'].categorie.id = newId;
        await tx.objectStore('produits').put(entry['produit_obj']);
      }
      await tx.objectStore('produits_queue').put(entry);
    }
    await tx.done;
  }

  async remapTempProductIdsInVentesQueue(map: Map<number, number>, boutique = currentBoutiqueNumber()): Promise<void> {
    if (!map.size) return;
    const db = await this.db();
    const tx = db.transaction('ventes_queue', 'readwrite');
    for (const vente of await tx.store.getAll()) {
      if (num(vente['boutique_id']) !== boutique || !Array.isArray(vente['produits'])) continue;
      let changed = false;
      for (const line of vente['produits']) {
        const newId = map.get(num(line?.produits?.id ?? line?.id, NaN));
        if (newId === undefined) continue;
        if (line.produits) line.produits.id = newId;
        if (line.id !== undefined) line.id = newId;
        changed = true;
      }
      if (changed) await tx.store.put(vente);
    }
    await tx.done;
  }

  // ----- refused sales -----

  /** Moves refused sales from the queue to the list of refused sales, in one transaction. */
  async refuseVentes(refusals: SaleRefusal[], boutique = currentBoutiqueNumber()): Promise<void> {
    if (!refusals.length) return;
    const db = await this.db();
    const tx = db.transaction(['ventes_queue', 'ventes_refusees'], 'readwrite');
    const refusedAt = new Date().toISOString();
    for (const refusal of refusals) {
      const vente = await tx.objectStore('ventes_queue').get(refusal.offline_id);
      if (!vente) continue;
      await tx.objectStore('ventes_refusees').put({ ...refusal, boutique_id: boutique, vente, refusee_le: refusedAt });
      await tx.objectStore('ventes_queue').delete(refusal.offline_id);
    }
    await tx.done;
  }

  /** Refused sales of the boutique, the latest first. */
  async getRefusedVentes(boutique = currentBoutiqueNumber()): Promise<OfflineRecord[]> {
    const all = await (await this.db()).getAll('ventes_refusees');
    return all
      .filter((r) => num(r['boutique_id']) === boutique)
      .sort((a, b) => String(b['refusee_le']).localeCompare(String(a['refusee_le'])));
  }

  async getRefusedCount(boutique = currentBoutiqueNumber()): Promise<number> {
    try {
      return (await this.getRefusedVentes(boutique)).length;
    } catch {
      return 0;
    }
  }

  async deleteRefusedVente(offlineId: string): Promise<void> {
    await (await this.db()).delete('ventes_refusees', offlineId);
  }
}
