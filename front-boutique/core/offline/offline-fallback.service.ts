import { Injectable, NgZone, inject } from '@angular/core';
import { Observable, catchError, defer, from, map, of, switchMap } from 'rxjs';
import { OfflineRecord } from './offline-db';
import { NetworkService } from './network.service';
import { OfflineStorageService, OfflineProduitInput } from './offline-storage.service';
import { OfflineSyncService } from './offline-sync.service';
import { inZone } from './in-zone';
import { mergePendingVentes } from './pending-history';
import { newOfflineVenteId } from './offline-scope';
import { ReadPolicy, WritePolicy, readByIdPolicy, readPolicy, writePolicy } from './offline-policy';

/** The sale with an offline id, kept when the caller already chose one. */
function withOfflineId(body: unknown): unknown {
  if (body === null || typeof body !== 'object' || Array.isArray(body) || body instanceof FormData) return body;
  const sale = body as OfflineRecord;
  return typeof sale['offline_id'] === 'string' && sale['offline_id'] ? sale : { ...sale, offline_id: newOfflineVenteId() };
}

export interface OfflineVenteReply {
  message: string;
  venteID: string;
  factID: null;
  is_offline: true;
}

/** Status carried by the feedback interceptor's error; 0 when the backend never answered. */
const statusOf = (err: unknown): number | undefined => (err as { status?: number } | null)?.status;

type Outcome<T> = { ok: true; reply: T } | { ok: false; error: unknown };

/**
 * What `DataService` answers when the webview is offline or the backend cannot be reached:
 * reads come from the offline store, sales, products and categories go to its queues.
 */
@Injectable({ providedIn: 'root' })
export class OfflineFallbackService {
  private readonly storage = inject(OfflineStorageService);
  private readonly network = inject(NetworkService);
  private readonly sync = inject(OfflineSyncService);
  private readonly zone = inject(NgZone);

  private unreachable(err: unknown): boolean {
    return statusOf(err) === 0 || !this.network.isOnline;
  }

  /** Runs the request and hands its reply or its failure to the matching handler. */
  private settle<T, R>(request: Observable<T>, onReply: (r: T) => Promise<R>, onFailure: (e: unknown) => Promise<R>): Observable<R> {
    return request.pipe(
      map((reply): Outcome<T> => ({ ok: true, reply })),
      catchError((error) => of<Outcome<T>>({ ok: false, error })),
      switchMap((o) => from(o.ok ? onReply(o.reply) : onFailure(o.error))),
      inZone(this.zone),
    );
  }

  getAll<T>(url: string, request: Observable<T>): Observable<T> {
    const kind = readPolicy(url);
    if (!this.network.isOnline) return defer(() => this.localList(kind, url, null) as Promise<T>).pipe(inZone(this.zone));
    return defer(() => {
      // The products recorded offline are read while the request is on its way, so the reply waits for nothing.
      const queued = kind === 'products' ? this.storage.queuedProduits() : Promise.resolve([]);
      return this.settle(
        request,
        (reply) => this.keepList(kind, url, reply, queued) as Promise<T>,
        (err) => this.localList(kind, url, err) as Promise<T>,
      );
    });
  }

  private async keepList(kind: ReadPolicy, url: string, reply: unknown, queued: Promise<OfflineRecord[]>): Promise<unknown> {
    if (!Array.isArray(reply) || kind === 'last-reply') {
      await this.storage.setGenericCache(url, reply);
      return reply;
    }
    try {
      switch (kind) {
        case 'products': {
          // The list is shown at once; the offline copy fills behind it.
          const listed = this.storage.produitsWithQueued(reply, await queued);
          this.storage.cacheProduits(reply).catch(() => undefined);
          return listed;
        }
        case 'categories':
          await this.storage.cacheCategories(reply);
          return await this.storage.getCategories();
        case 'customers':
          this.storage.cacheClients(reply).catch(() => undefined);
          return reply;
        case 'history':
          await this.storage.setGenericCache(url, reply);
          return mergePendingVentes(await this.storage.getPendingVentes(), reply);
      }
    } catch {
      // the store is unusable: the backend's answer is still good
      return reply;
    }
  }

  /** `err` is null when no request was made because the webview is offline. */
  private async localList(kind: ReadPolicy, url: string, err: unknown): Promise<unknown> {
    switch (kind) {
      case 'products':
        return this.storage.getProduits();
      case 'categories':
        return this.storage.getCategories();
      case 'customers':
        return this.storage.getClients();
      case 'history':
        return mergePendingVentes(await this.storage.getPendingVentes(), (await this.storage.getGenericCache(url)) ?? []);
      default: {
        if (err !== null && !this.unreachable(err)) throw err;
        const cached = await this.storage.getGenericCache(url);
        if (cached !== undefined) return cached;
        if (err !== null) throw err;
        return [];
      }
    }
  }

  getById<T>(url: string, id: unknown, request: Observable<T>): Observable<T> {
    const key = `${url}/${id}`;
    const isProduct = readByIdPolicy(url) === 'product';
    if (!this.network.isOnline) {
      const local = () => (isProduct ? this.storage.getProduitById(String(id)) : this.storage.getGenericCache(key)) as Promise<T>;
      return defer(local).pipe(inZone(this.zone));
    }
    return this.settle(
      request,
      async (reply) => {
        await this.storage.setGenericCache(key, reply);
        return reply;
      },
      async (err) => {
        if (isProduct) {
          const local = await this.storage.getProduitById(String(id)).catch(() => undefined);
          if (local) return local as T;
        }
        if (!this.unreachable(err)) throw err;
        const cached = await this.storage.getGenericCache<T>(key);
        if (cached === undefined) throw err;
        return cached;
      },
    );
  }

  /** Reads by year, day, interval or limit: the last reply of the same address stands in. */
  getCached<T>(url: string, request: Observable<T>, empty: unknown): Observable<T> {
    const local = async () => ((await this.storage.getGenericCache<T>(url)) ?? empty) as T;
    if (!this.network.isOnline) return defer(local).pipe(inZone(this.zone));
    return this.settle(
      request,
      async (reply) => {
        await this.storage.setGenericCache(url, reply);
        return reply;
      },
      async (err) => {
        if (!this.unreachable(err)) throw err;
        return local();
      },
    );
  }

  /**
   * Sends a write through `send`. A sale carries its offline id from the first attempt on: when the
   * reply is lost after the backend recorded it, the queued copy has the same id and is not recorded
   * a second time at synchronisation.
   */
  add<T>(url: string, body: unknown, send: (body: unknown) => Observable<T>): Observable<T> {
    const kind = writePolicy(url);
    if (kind === 'online-only') return send(body);
    const payload = kind === 'queued-sale' ? withOfflineId(body) : body;
    const record = () => this.recordOffline(kind, payload) as Promise<T>;
    if (!this.network.isOnline) return defer(record).pipe(inZone(this.zone));
    return this.settle(
      send(payload),
      async (reply) => reply,
      async (err) => {
        if (!this.unreachable(err)) throw err;
        return record();
      },
    );
  }

  private recordOffline(kind: WritePolicy, body: unknown): Promise<unknown> {
    switch (kind) {
      case 'queued-sale':
        return this.handleOfflineVente(body as OfflineRecord);
      case 'queued-product':
        return this.handleOfflineProduit(body as OfflineProduitInput);
      default:
        return this.handleOfflineCategorie(body as OfflineRecord);
    }
  }

  async handleOfflineVente(vente: OfflineRecord): Promise<OfflineVenteReply> {
    const offlineId = await this.storage.queueOfflineVente(vente);
    // The sale is queued from here on: a failed stock update must not report it as lost, or the
    // cashier would record it a second time.
    try {
      for (const line of Array.isArray(vente['produits']) ? vente['produits'] : []) {
        const id = line?.produits?.id ?? line?.id;
        // A pump read by index moves its cached meter, so the next offline session starts from there.
        const meter = vente['is_carburant_session'] && line.sale_mode === 'index' ? Number(line.index_fin) : undefined;
        if (id !== undefined && id !== null) await this.storage.updateLocalStock(id, Number(line.quantite ?? 1), meter);
      }
    } catch (err) {
      console.error('Stock local non mis à jour après une vente hors-ligne:', err);
    }
    await this.sync.refreshPendingCount();
    return {
      message: 'Vente enregistrée en local (mode hors-ligne). Elle sera synchronisée au retour du réseau.',
      venteID: `local_${offlineId}`,
      factID: null,
      is_offline: true,
    };
  }

  async handleOfflineProduit(input: OfflineProduitInput): Promise<OfflineRecord> {
    const produit = await this.storage.queueOfflineProduit(input);
    await this.sync.refreshPendingCount();
    return {
      ...produit,
      is_offline: true,
      message: 'Produit enregistré en mode hors-ligne. Il est immédiatement disponible et sera synchronisé dès le retour de la connexion.',
    };
  }

  async handleOfflineCategorie(input: OfflineRecord): Promise<OfflineRecord> {
    const categorie = await this.storage.queueOfflineCategorie(input ?? {});
    await this.sync.refreshPendingCount();
    return {
      ...categorie,
      is_offline: true,
      message: 'Catégorie enregistrée en mode hors-ligne. Elle sera synchronisée dès le retour de la connexion.',
    };
  }
}
