import { DOCUMENT } from '@angular/common';
import { HttpClient } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { BehaviorSubject, Observable, firstValueFrom, from } from 'rxjs';
import { cloudApiUrl } from '../api/api-url';
import { ENVIRONMENT } from '../api/environment.token';
import { StorageKeys, readJson, storedBoutiqueId } from '../storage/storage-keys';
import { Boutique, Nature, defaultNature } from './boutique.model';
import { applyColourTheme, clearColourTheme } from './colour-theme';
import { defaultProductImage, productImage } from './default-product-image';
import { natureTheme } from './nature-themes';

const DEFAULT_ACCENT = '#6b3afd';

type BoutiqueReply = Partial<Boutique> & { boutique?: Partial<Boutique> | null };

function nonBlank(value: string | null | undefined): string | null {
  return value && value.trim() ? value : null;
}

/** Loads the current boutique and its business nature, and paints the interface in its colours. */
@Injectable({ providedIn: 'root' })
export class NatureLoaderService {
  private readonly http = inject(HttpClient);
  private readonly settings = inject(ENVIRONMENT);
  private readonly root = inject(DOCUMENT).documentElement;

  private readonly nature = new BehaviorSubject<Nature | null>(null);
  private readonly boutique = new BehaviorSubject<Boutique | null>(null);
  readonly currentNature$ = this.nature.asObservable();
  readonly currentBoutique$ = this.boutique.asObservable();

  private loadedBoutiqueId: string | null = null;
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
    const current = this.nature.value;
    if (current && this.loadedBoutiqueId === id) return Promise.resolve(current);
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
      localStorage.setItem(StorageKeys.boutiqueCachePrefix + id, JSON.stringify(record));
      if (generation === this.generation) this.makeCurrent(id, record, nature);
      return nature;
    } catch (error) {
      console.warn(
        'Mode hors-ligne ou erreur réseau lors du chargement de la nature de boutique, utilisation du cache local:',
        error,
      );
      return generation === this.generation ? this.useCachedBoutique(id) : defaultNature();
    }
  }

  private useCachedBoutique(id: string): Nature {
    const cached = readJson<Boutique>(StorageKeys.boutiqueCachePrefix + id);
    const nature = cached?.nature ?? defaultNature();
    const record: Boutique = cached ?? {
      id,
      nom: localStorage.getItem(StorageKeys.boutiqueNom) || 'Ma Boutique',
      nature,
    };
    this.makeCurrent(id, record, nature);
    return nature;
  }

  private makeCurrent(id: string, record: Boutique, nature: Nature): void {
    this.loadedBoutiqueId = id;
    this.applyBoutiqueTheme({ ...record, nature });
    this.nature.next(nature);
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
    return this.nature.value;
  }

  getCurrentBoutique(): Boutique | null {
    return this.boutique.value;
  }

  isNature(slug: string): boolean {
    return this.nature.value?.slug === slug;
  }

  resetNature(): void {
    this.generation++;
    this.loadedBoutiqueId = null;
    this.pending = null;
    this.nature.next(null);
    this.boutique.next(null);
    localStorage.removeItem(StorageKeys.boutiqueAccent);
    localStorage.removeItem(StorageKeys.boutiqueSecondary);
    clearColourTheme(this.root);
  }

  applyBoutiqueTheme(record: Boutique): void {
    this.boutique.next(record);
    const slug = record.nature?.slug;
    const main = nonBlank(record.couleur_principale) ?? DEFAULT_ACCENT;
    const secondary = nonBlank(record.couleur_secondaire) ?? natureTheme(slug).accent;
    localStorage.setItem(StorageKeys.boutiqueAccent, main);
    localStorage.setItem(StorageKeys.boutiqueSecondary, secondary);
    applyColourTheme(this.root, main, secondary);
  }

  getUnitLabel(): string {
    const nature = this.nature.value;
    if (!nature) return 'Unité';
    if (nature.slug === 'carburant') return 'Litres';
    if (nature.slug === 'vetement') return 'Mètres';
    return nature.config?.unit_label || 'Unités';
  }

  getProductImage(url: string | null | undefined, slug?: string | null): string {
    return productImage(url, slug ?? this.nature.value?.slug);
  }

  getDefaultProductImage(slug?: string | null): string {
    return defaultProductImage(slug ?? this.nature.value?.slug);
  }
}
