import { HttpClient, HttpHeaders } from '@angular/common/http';
import { Injectable, NgZone, inject } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { BehaviorSubject, filter, firstValueFrom } from 'rxjs';
import { commonHeaders } from '../api/common-headers';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { OfflineRecord } from './offline-db';
import { NetworkService } from './network.service';
import { OfflineStorageService } from './offline-storage.service';

/** Turns a queued product's data URL back into an image file; null when it cannot be decoded. */
export function dataUrlToImage(dataUrl: unknown, now = Date.now()): File | null {
  if (typeof dataUrl !== 'string' || !dataUrl.startsWith('data:image/')) return null;
  const match = /^data:(image\/[^;,]*)?((?:;[^;,]*)*),(.*)$/s.exec(dataUrl);
  if (!match) return null;
  const type = match[1] && match[1] !== 'image/' ? match[1] : 'image/png';
  try {
    const base64 = match[2].includes(';base64');
    const raw = base64 ? atob(match[3]) : decodeURIComponent(match[3]);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
    return new File([bytes], `offline_prod_${now}.${type.split('/')[1]}`, {
      type,
    });
  } catch {
    return null;
  }
}

/** Multipart body the backend expects for a product created while offline. */
export function offlineProduitForm(payload: OfflineRecord): FormData {
  const form = new FormData();
  form.append('nom', String(payload['nom'] || 'Produit'));
  form.append('categorie_id', String(payload['categorie_id'] || 1));
  form.append('quantite', String(payload['quantite'] || 0));
  form.append('prix_vente', String(payload['prix_vente'] || 0));
  form.append('prix_achat', String(payload['prix_achat'] || 0));
  form.append('prix_detail', String(payload['prix_detail'] || payload['prix_vente'] || 0));
  form.append('prix_master', String(payload['prix_master'] || 0));
  for (const key of ['reference', 'description', 'date_achat', 'config']) {
    const value = payload[key];
    if (value !== undefined && value !== null && value !== '') {
      form.append(key, typeof value === 'string' ? value : JSON.stringify(value));
    }
  }
  const image = dataUrlToImage(payload['image_base64']);
  if (image) form.append('image', image, image.name);
  return form;
}

interface SyncTally {
  categories: number;
  produits: number;
  ventes: number;
  failures: number;
}

/** Replays what was recorded offline (categories, then products, then sales) once the backend answers again. */
@Injectable({ providedIn: 'root' })
export class OfflineSyncService {
  private readonly http = inject(HttpClient);
  private readonly toastr = inject(ToastrService);
  private readonly network = inject(NetworkService);
  private readonly storage = inject(OfflineStorageService);
  private readonly zone = inject(NgZone);

  private readonly syncing = new BehaviorSubject<boolean>(false);
  private readonly pending = new BehaviorSubject<number>(0);
  private running = false;

  readonly isSyncing$ = this.syncing.asObservable();
  readonly pendingCount$ = this.pending.asObservable();

  constructor() {
    void this.refreshPendingCount();
    this.network.isOnline$.pipe(filter((online) => online)).subscribe(async () => {
      const count = await this.refreshPendingCount();
      if (count > 0 && !this.running) await this.syncNow(true);
    });
  }

  async refreshPendingCount(): Promise<number> {
    const count = await this.storage.getPendingCount();
    this.zone.run(() => this.pending.next(count));
    return count;
  }

  /** One synchronisation at a time: a second call while one runs does nothing. */
  async syncNow(silent = false): Promise<void> {
    if (this.running) return;
    this.running = true;
    try {
      await this.run(silent);
    } finally {
      this.running = false;
    }
  }

  /** Store answers come back outside Angular's zone: toasts and indicators are shown inside it. */
  private toast(kind: 'success' | 'info' | 'warning' | 'error', message: string, title: string): void {
    this.zone.run(() => this.toastr[kind](message, title));
  }

  private headers(): HttpHeaders {
    return new HttpHeaders(commonHeaders());
  }

  private post<T>(url: string, body: unknown): Promise<T> {
    return firstValueFrom(this.http.post<T>(url, body, { headers: this.headers() }));
  }

  private async run(silent: boolean): Promise<void> {
    if (!this.network.isOnline) {
      if (!silent) this.toast('warning', 'Impossible de synchroniser : vous êtes hors-ligne.', 'Mode Hors-Ligne');
      return;
    }
    try {
      const [categories, produits, ventes] = await Promise.all([
        this.storage.getPendingCategories(),
        this.storage.getPendingProduits(),
        this.storage.getPendingVentes(),
      ]);
      const total = categories.length + produits.length + ventes.length;
      if (total === 0) {
        this.zone.run(() => this.pending.next(0));
        if (!silent) this.toast('info', 'Toutes vos opérations hors-ligne sont déjà synchronisées.', 'À jour');
        return;
      }
      this.zone.run(() => this.syncing.next(true));
      if (!silent) this.toast('info', `Synchronisation de ${total} opération(s) hors-ligne en cours...`, 'Synchronisation');

      const base = EndpointCatalogue.API_URL;
      const tally: SyncTally = {
        categories: 0,
        produits: 0,
        ventes: 0,
        failures: 0,
      };
      await this.syncCategories(base, categories, tally);
      if (produits.length) await this.syncProduits(base, tally);
      await this.syncVentes(base, tally);

      await this.refreshPendingCount();
      this.zone.run(() => this.syncing.next(false));
      this.report(tally);
    } catch (err) {
      this.zone.run(() => this.syncing.next(false));
      await this.refreshPendingCount();
      console.error('Erreur de synchronisation hors-ligne:', err);
      if (!silent) this.toast('error', 'Échec de synchronisation avec le serveur. Nouvelle tentative ultérieure.', 'Erreur Réseau');
    }
  }

  private async syncCategories(base: string, queued: OfflineRecord[], tally: SyncTally): Promise<void> {
    const idMap = new Map<number, number>();
    const offlineIds: string[] = [];
    const tempIds: number[] = [];
    for (const entry of queued) {
      try {
        const reply = await this.post<OfflineRecord>(`${base}/categories`, entry['payload']);
        const newId = reply?.['id'] ?? reply?.['categorie']?.id;
        if (newId !== undefined && newId !== null) idMap.set(Number(entry['temp_id']), Number(newId));
        offlineIds.push(entry['offline_id']);
        tempIds.push(Number(entry['temp_id']));
        tally.categories++;
      } catch (err) {
        console.error('Erreur sync catégorie hors-ligne:', err);
        tally.failures++;
      }
    }
    await this.storage.remapTempCategoryIdsInProduitsQueue(idMap);
    await this.storage.clearSyncedCategories(offlineIds, tempIds);
  }

  private async syncProduits(base: string, tally: SyncTally): Promise<void> {
    const idMap = new Map<number, number>();
    const offlineIds: string[] = [];
    const tempIds: number[] = [];
    for (const entry of await this.storage.getPendingProduits()) {
      try {
        const reply = await this.post<OfflineRecord>(`${base}/produits`, offlineProduitForm(entry['payload'] ?? {}));
        const newId = reply?.['id'] ?? reply?.['produit']?.id;
        if (newId !== undefined && newId !== null) idMap.set(Number(entry['temp_id']), Number(newId));
        offlineIds.push(entry['offline_id']);
        tempIds.push(Number(entry['temp_id']));
        tally.produits++;
      } catch (err) {
        console.error('Erreur sync produit hors-ligne:', err);
        tally.failures++;
      }
    }
    await this.storage.remapTempProductIdsInVentesQueue(idMap);
    await this.storage.clearSyncedProduits(offlineIds, tempIds);
    try {
      const list = await firstValueFrom(this.http.get<unknown>(`${base}/produits`, { headers: this.headers() }));
      if (Array.isArray(list)) await this.storage.cacheProduits(list);
    } catch {
      // the next product read refreshes the cache anyway
    }
  }

  private async syncVentes(base: string, tally: SyncTally): Promise<void> {
    const ventes = await this.storage.getPendingVentes();
    if (!ventes.length) return;
    const reply = await this.post<{
      synced?: OfflineRecord[];
      errors?: unknown[];
    }>(`${base}/ventes/sync-offline`, { ventes });
    const synced = (reply?.synced ?? []).map((s) => String(s['offline_id']));
    await this.storage.clearSyncedVentes(synced);
    tally.ventes += synced.length;
    tally.failures += reply?.errors?.length ?? 0;
  }

  private report(tally: SyncTally): void {
    const parts: string[] = [];
    if (tally.produits) parts.push(`${tally.produits} produit(s)`);
    if (tally.categories) parts.push(`${tally.categories} catégorie(s)`);
    if (tally.ventes) parts.push(`${tally.ventes} vente(s)`);
    if (tally.failures) {
      this.toast(
        'warning',
        `${parts.join(', ') || '0 élément'} synchronisé(s), mais ${tally.failures} opération(s) en attente.`,
        'Synchronisation Partielle',
      );
    } else if (parts.length) {
      this.toast('success', `${parts.join(', ')} synchronisé(s) avec succès avec le serveur !`, 'Synchronisation Réussie');
    }
  }
}
