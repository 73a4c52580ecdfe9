import { HttpClient, HttpHeaders } from '@angular/common/http';
import { Injectable, NgZone, effect, inject, signal, untracked } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { ToastrService } from 'ngx-toastr';
import { firstValueFrom } from 'rxjs';
import { commonHeaders } from '../api/common-headers';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { SessionStore } from '../auth/session.store';
import { CurrentBoutiqueStore } from '../boutique/current-boutique.store';
import { OfflineRecord } from './offline-db';
import { SYNC_OFFLINE_PATH } from './offline-policy';
import { boutiqueNumber } from './offline-scope';
import { NetworkService } from './network.service';
import { OfflineStorageService } from './offline-storage.service';
import { readSaleSyncReply } from './sale-sync-reply';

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
  // The offline id lets the backend record the product once, even when a reply is lost and it is sent again.
  for (const key of ['offline_id', 'reference', 'description', 'date_achat', 'config']) {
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
  /** Operations that stay queued for the next synchronisation. */
  failures: number;
  /** Sales moved to the list of refused sales. */
  refused: number;
}

/** The session and boutique a synchronisation runs for; everything it reads and sends is theirs. */
interface SyncContext {
  token: string;
  boutiqueId: string;
  boutique: number;
}

/** Raised when the session or the boutique changed under a running synchronisation. */
class ContextChanged extends Error {}

/**
 * Replays what was recorded offline (categories, then products, then sales) once the backend
 * answers again, for the boutique and session of the moment: the queues are counted again and
 * replayed at each sign-in, each boutique choice and each return of the network, and never
 * without a session.
 */
@Injectable({ providedIn: 'root' })
export class OfflineSyncService {
  private readonly http = inject(HttpClient);
  private readonly toastr = inject(ToastrService);
  private readonly network = inject(NetworkService);
  private readonly storage = inject(OfflineStorageService);
  private readonly session = inject(SessionStore);
  private readonly boutique = inject(CurrentBoutiqueStore);
  private readonly zone = inject(NgZone);

  private readonly online = toSignal(this.network.isOnline$, { initialValue: this.network.isOnline });
  private readonly syncingNow = signal(false);
  private readonly pending = signal(0);
  private readonly refused = signal(0);
  private running = false;
  /** Only the latest count is published: a count started before a boutique switch is stale. */
  private countRound = 0;

  readonly isSyncing = this.syncingNow.asReadonly();
  /** Pending operations of the current boutique. */
  readonly pendingCount = this.pending.asReadonly();
  /** Refused sales of the current boutique, kept for the user. */
  readonly refusedCount = this.refused.asReadonly();

  constructor() {
    effect(() => {
      this.session.token();
      this.boutique.id();
      this.online();
      untracked(() => void this.follow());
    });
  }

  private async follow(): Promise<void> {
    const count = await this.refreshPendingCount();
    if (count > 0 && this.online() && this.context() && !this.running) await this.syncNow(true);
  }

  /** Counts the current boutique's pending operations and refused sales, publishes and returns the pending count. */
  async refreshPendingCount(): Promise<number> {
    const round = ++this.countRound;
    const boutique = boutiqueNumber(this.boutique.id());
    const [pending, refused] = await Promise.all([this.storage.getPendingCount(boutique), this.storage.getRefusedCount(boutique)]);
    if (round === this.countRound) {
      this.zone.run(() => {
        this.pending.set(pending);
        this.refused.set(refused);
      });
    }
    return pending;
  }

  private context(): SyncContext | null {
    const token = this.session.token();
    const boutiqueId = this.boutique.id();
    return token && boutiqueId ? { token, boutiqueId, boutique: boutiqueNumber(boutiqueId) } : null;
  }

  private isCurrent(context: SyncContext | null): boolean {
    const now = this.context();
    return now?.token === context?.token && now?.boutiqueId === context?.boutiqueId;
  }

  /** One synchronisation at a time: a second call while one runs does nothing. */
  async syncNow(silent = false): Promise<void> {
    if (this.running) return;
    this.running = true;
    const context = this.context();
    try {
      await this.run(silent, context);
    } finally {
      this.running = false;
    }
    // The session or the boutique changed while it ran: the new one is counted and synchronised in turn.
    if (!this.isCurrent(context)) await this.follow();
  }

  /** Store answers come back outside Angular's zone: toasts and indicators are shown inside it. */
  private toast(kind: 'success' | 'info' | 'warning' | 'error', message: string, title: string): void {
    this.zone.run(() => this.toastr[kind](message, title));
  }

  private headers(): HttpHeaders {
    return new HttpHeaders(commonHeaders());
  }

  /** Sends nothing for a session or boutique other than the one the synchronisation started with. */
  private checked(context: SyncContext): void {
    if (!this.isCurrent(context)) throw new ContextChanged();
  }

  private post<T>(context: SyncContext, url: string, body: unknown): Promise<T> {
    this.checked(context);
    return firstValueFrom(this.http.post<T>(url, body, { headers: this.headers() }));
  }

  private async run(silent: boolean, context: SyncContext | null): Promise<void> {
    if (!this.network.isOnline) {
      if (!silent) this.toast('warning', 'Impossible de synchroniser : vous êtes hors-ligne.', 'Mode Hors-Ligne');
      return;
    }
    // Without a session every request would be refused: the queues wait for the next sign-in.
    if (!context) return;
    try {
      const [categories, produits, ventes] = await Promise.all([
        this.storage.getPendingCategories(context.boutique),
        this.storage.getPendingProduits(context.boutique),
        this.storage.getPendingVentes(context.boutique),
      ]);
      const total = categories.length + produits.length + ventes.length;
      if (total === 0) {
        await this.refreshPendingCount();
        if (!silent) this.toast('info', 'Toutes vos opérations hors-ligne sont déjà synchronisées.', 'À jour');
        return;
      }
      this.zone.run(() => this.syncingNow.set(true));
      if (!silent) this.toast('info', `Synchronisation de ${total} opération(s) hors-ligne en cours...`, 'Synchronisation');

      const base = EndpointCatalogue.API_URL;
      const tally: SyncTally = { categories: 0, produits: 0, ventes: 0, failures: 0, refused: 0 };
      await this.syncCategories(context, base, categories, tally);
      if (produits.length) await this.syncProduits(context, base, tally);
      await this.syncVentes(context, base, tally);

      await this.refreshPendingCount();
      this.zone.run(() => this.syncingNow.set(false));
      this.report(tally);
    } catch (err) {
      this.zone.run(() => this.syncingNow.set(false));
      await this.refreshPendingCount();
      // Stopped for a new session or boutique: what is left is synchronised for its own boutique later.
      if (err instanceof ContextChanged) return;
      console.error('Erreur de synchronisation hors-ligne:', err);
      if (!silent) this.toast('error', 'Échec de synchronisation avec le serveur. Nouvelle tentative ultérieure.', 'Erreur Réseau');
    }
  }

  private async syncCategories(context: SyncContext, base: string, queued: OfflineRecord[], tally: SyncTally): Promise<void> {
    const idMap = new Map<number, number>();
    const offlineIds: string[] = [];
    const tempIds: number[] = [];
    for (const entry of queued) {
      // Left for another session or boutique: what was sent is still cleared below, then the run stops.
      if (!this.isCurrent(context)) break;
      try {
        // The offline id lets the backend record the category once, even when a reply is lost and it is sent again.
        const body = { ...entry['payload'], offline_id: entry['offline_id'] };
        const reply = await this.post<OfflineRecord>(context, `${base}/categories`, body);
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
    await this.storage.remapTempCategoryIdsInProduitsQueue(idMap, context.boutique);
    await this.storage.clearSyncedCategories(offlineIds, tempIds);
    this.checked(context);
  }

  private async syncProduits(context: SyncContext, base: string, tally: SyncTally): Promise<void> {
    const idMap = new Map<number, number>();
    const offlineIds: string[] = [];
    const tempIds: number[] = [];
    for (const entry of await this.storage.getPendingProduits(context.boutique)) {
      if (!this.isCurrent(context)) break;
      try {
        const reply = await this.post<OfflineRecord>(context, `${base}/produits`, offlineProduitForm(entry['payload'] ?? {}));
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
    await this.storage.remapTempProductIdsInVentesQueue(idMap, context.boutique);
    await this.storage.clearSyncedProduits(offlineIds, tempIds);
    this.checked(context);
    try {
      const list = await firstValueFrom(this.http.get<unknown>(`${base}/produits`, { headers: this.headers() }));
      if (Array.isArray(list) && this.isCurrent(context)) await this.storage.cacheProduits(list);
    } catch {
      // the next product read refreshes the cache anyway
    }
  }

  /** Each sale is settled alone: recorded ones leave the queue, refused ones go to the list of refused sales. */
  private async syncVentes(context: SyncContext, base: string, tally: SyncTally): Promise<void> {
    const ventes = await this.storage.getPendingVentes(context.boutique);
    if (!ventes.length) return;
    const reply = await this.post<unknown>(context, `${base}${SYNC_OFFLINE_PATH}`, { ventes });
    const outcome = readSaleSyncReply(reply, ventes);
    await this.storage.clearSyncedVentes(outcome.synced);
    await this.storage.refuseVentes(outcome.refused, context.boutique);
    tally.ventes += outcome.synced.length;
    tally.refused += outcome.refused.length;
    tally.failures += outcome.retry;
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
    if (tally.refused) {
      this.toast(
        'warning',
        `${tally.refused} vente(s) refusée(s) par le serveur : consultez la liste des ventes refusées pour le motif.`,
        'Ventes Refusées',
      );
    }
  }
}
