import { Injectable, computed, signal } from '@angular/core';
import { StorageKeys, isBoutiqueIdSet } from '../storage/storage-keys';
import { Boutique, Nature } from './boutique.model';

/** The current boutique as `DataService` publishes it. */
export interface BoutiqueSelection {
  id: string | null;
  nom: string | null;
}

interface Loaded {
  id: string;
  record: Boutique;
  nature: Nature | null;
}

function text(value: number | string | null | undefined): string | null {
  if (value === undefined || value === null) return null;
  const t = String(value);
  return t.trim() === '' ? null : t;
}

function stored(key: string): string | null {
  return text(localStorage.getItem(key));
}

/**
 * The one owner of the current boutique: its id and name (kept in local storage, so a restart
 * reopens it), its record and its nature. A record or nature of another boutique is never shown
 * as the current one's: choosing another boutique drops them.
 */
@Injectable({ providedIn: 'root' })
export class CurrentBoutiqueStore {
  private readonly selected = signal<BoutiqueSelection>({
    id: isBoutiqueIdSet(stored(StorageKeys.boutiqueId)) ? stored(StorageKeys.boutiqueId) : null,
    nom: stored(StorageKeys.boutiqueNom),
  });
  private readonly loaded = signal<Loaded | null>(null);

  readonly selection = this.selected.asReadonly();
  readonly id = computed(() => this.selected().id);
  readonly nom = computed(() => this.selected().nom);
  readonly record = computed(() => this.loaded()?.record ?? null);
  readonly nature = computed(() => this.loaded()?.nature ?? null);
  /** Id of the boutique whose record is loaded (it may be shown before it is chosen). */
  readonly loadedId = computed(() => this.loaded()?.id ?? null);

  /** Makes a boutique current (or none); blank values remove the stored keys. */
  select(id?: number | string | null, nom?: string | null): void {
    const idText = isBoutiqueIdSet(text(id)) ? text(id) : null;
    const known = this.loaded();
    // Chosen again by id alone (a sign-in reply): the loaded record still knows its name.
    const nomText = text(nom) ?? (idText !== null && known?.id === idText ? text(known.record.nom) : null);
    if (idText) localStorage.setItem(StorageKeys.boutiqueId, idText);
    else localStorage.removeItem(StorageKeys.boutiqueId);
    if (nomText) localStorage.setItem(StorageKeys.boutiqueNom, nomText);
    else localStorage.removeItem(StorageKeys.boutiqueNom);
    this.selected.set({ id: idText, nom: nomText });
    if (this.loaded()?.id !== idText) this.loaded.set(null);
  }

  /**
   * The record (and nature, when known) of a boutique. The chosen boutique's name is taken from
   * it when none is known yet (a sign-in reply names the boutique by its id only).
   */
  show(record: Boutique, nature: Nature | null): void {
    const id = String(record.id);
    this.loaded.set({ id, record, nature });
    const current = this.selected();
    if (current.id === id && !current.nom && text(record.nom)) this.select(id, record.nom);
  }

  /** Forgets the loaded record and nature; the choice itself stays. */
  forgetRecord(): void {
    this.loaded.set(null);
  }
}
