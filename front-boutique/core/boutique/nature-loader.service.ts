import { DOCUMENT } from '@angular/common';
import { HttpClient } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { Observable, firstValueFrom, from } from 'rxjs';
import { cloudApiUrl } from '../api/api-url';
import { ENVIRONMENT } from '../api/environment.token';
import { StorageKeys, readJson, storedBoutiqueId, writeCache } from '../storage/storage-keys';
import { Boutique, Nature, defaultNature } from './boutique.model';
import { CurrentBoutiqueStore } from './current-boutique.store';
import { applyColourTheme, clearColourTheme } from './colour-theme';
import { defaultProductImage, productImage } from './default-product-image';
import { natureTheme } from './nature-themes';
import { natureDescriptor } from '../../natures/natures';

const DEFAULT_ACCENT = '#6b3afd';

type BoutiqueReply = Partial<Boutique> & { boutique?: Partial<Boutique> | null };

function nonBlank(value: string | null | undefined): string | null {
  return value && value.trim() ? value : null;
}

/**
 * Loads the current boutique's record and business nature into the current-boutique store, and
 * paints the interface in its colours.
 */
@Injectable({ providedIn: 'root' })
export class NatureLoaderService {
  private readonly http = inject(HttpClient);
  private readonly settings = inject(ENVIRONMENT);
  private readonly root = inject(DOCUMENT).documentElement;
  private readonly store = inject(CurrentBoutiqueStore);

  readonly currentNature = this.store.nature;
  readonly currentBoutique = this.store.record;

  /** Bumped by resetNature(), so a load that was still running cannot bring back a forgotten boutique. */
  private generation = 0;
  private pending: { id: string; load: Promise<Nature> } | null = null;

  constructor() {
    // Colours of the last boutique, so the first screen is painted right before anything loads.
    const accent = localStorage.getItem(StorageKeys.boutiqueAccent);
    if (accent) applyColourTheme(this.root, accent, localStorage.getItem(StorageKeys.boutiqueSecondary));
  }

  loadNature(boutiqueId: number | string): Promise<Nature> {
    const id = String(boutiqueId);
    const current = this.store.nature();
    if (current && this.store.loadedId() === id) return Promise.resolve(current);
    if (!navigator.onLine) return Promise.resolve(this.useCachedBoutique(id));
    if (this.pending?.id === id) return this.pending.load;
    const load = this.fetchBoutique(id).finally(() => {
      if (this.pending?.load === load) this.pending = null;
    });
    this.pending = { id, load };
    return load;
  }

  private async fetchBoutique(id: string): Promise<Nature> {
    const generation = this.generation;
    try {
      const reply = await firstValueFrom(
        this.http.get<BoutiqueReply>(`${cloudApiUrl(this.settings)}/boutiques/${id}`),
      );
      const nature = reply.nature ?? reply.boutique?.nature ?? defaultNature();
      const record: Boutique = {
        id: reply.id ?? id,
        nom: reply.nom ?? '',
        couleur_principale: reply.couleur_principale,
        couleur_secondaire: reply.couleur_secondaire,
        logo: reply.logo,
        description_facture: reply.description_facture,
        description_bordereau: reply.description_bordereau,
        description_recu: reply.description_recu,
        footer_facture: reply.footer_facture,
        footer_bordereau: reply.footer_bordereau,
        footer_recu: reply.footer_recu,
        nature,
      };
      writeCache(StorageKeys.boutiqueCachePrefix + id, record);
      if (this.stillWanted(id, generation)) this.makeCurrent(record, nature);
      return nature;
    } catch (error) {
      console.warn(
        'Mode hors-ligne ou erreur réseau lors du chargement de la nature de boutique, utilisation du cache local:',
        error,
      );
      return this.stillWanted(id, generation) ? this.useCachedBoutique(id) : defaultNature();
    }
  }

  /** A load that ends after a reset, or after another boutique was chosen, must not bring its boutique back. */
  private stillWanted(id: string, generation: number): boolean {
    const chosen = this.store.id();
    return generation === this.generation && (chosen === null || chosen === id);
  }

  private useCachedBoutique(id: string): Nature {
    const cached = readJson<Boutique>(StorageKeys.boutiqueCachePrefix + id);
    const nature = cached?.nature ?? defaultNature();
    const record: Boutique = cached ?? {
      id,
      nom: localStorage.getItem(StorageKeys.boutiqueNom) || 'Ma Boutique',
      nature,
    };
    this.makeCurrent(record, nature);
    return nature;
  }

  private makeCurrent(record: Boutique, nature: Nature): void {
    this.store.show({ ...record, nature }, nature);
    this.paint({ ...record, nature });
  }

  /** Route match condition: with no boutique chosen only the default nature matches. */
  isNatureObservable(slug: string): Observable<boolean> {
    return from(this.matchesNature(slug));
  }

  private async matchesNature(slug: string): Promise<boolean> {
    const boutiqueId = storedBoutiqueId();
    // Without a session the guards send the user to login; asking the backend would only earn a 401.
    if (!boutiqueId || !localStorage.getItem(StorageKeys.accessToken)) return slug === 'default';
    const nature = await this.loadNature(boutiqueId);
    return (nature?.slug || 'default') === slug;
  }

  getCurrentNature(): Nature | null {
    return this.store.nature();
  }

  getCurrentBoutique(): Boutique | null {
    return this.store.record();
  }

  isNature(slug: string): boolean {
    return this.store.nature()?.slug === slug;
  }

  resetNature(): void {
    this.generation++;
    this.pending = null;
    this.store.forgetRecord();
    localStorage.removeItem(StorageKeys.boutiqueAccent);
    localStorage.removeItem(StorageKeys.boutiqueSecondary);
    clearColourTheme(this.root);
  }

  /** Makes the record current (its nature stays only when it is the same boutique's) and applies its colours. */
  applyBoutiqueTheme(record: Boutique): void {
    this.store.show(record, this.store.loadedId() === String(record.id) ? this.store.nature() : null);
    this.paint(record);
  }

  private paint(record: Boutique): void {
    const slug = record.nature?.slug;
    const main = nonBlank(record.couleur_principale) ?? DEFAULT_ACCENT;
    const secondary = nonBlank(record.couleur_secondaire) ?? natureTheme(slug).accent;
    localStorage.setItem(StorageKeys.boutiqueAccent, main);
    localStorage.setItem(StorageKeys.boutiqueSecondary, secondary);
    applyColourTheme(this.root, main, secondary);
  }

  getUnitLabel(): string {
    const nature = this.store.nature();
    if (!nature) return 'Unité';
    return natureDescriptor(nature.slug)?.unitLabel ?? (nature.config?.unit_label || 'Unités');
  }

  getProductImage(url: string | null | undefined, slug?: string | null): string {
    return productImage(url, slug ?? this.store.nature()?.slug);
  }

  getDefaultProductImage(slug?: string | null): string {
    return defaultProductImage(slug ?? this.store.nature()?.slug);
  }
}
