import { storedBoutiqueId } from '../storage/storage-keys';

/** Boutique number offline records are scoped by: 1 when the id is none or unusable. */
export function boutiqueNumber(id: string | null): number {
  if (id === null) return 1;
  const n = Number(id);
  return !n || Number.isNaN(n) ? 1 : n;
}

/** Boutique number of the current boutique. */
export function currentBoutiqueNumber(): number {
  return boutiqueNumber(storedBoutiqueId());
}

/** A record without a boutique belongs to every boutique. */
export function belongsToBoutique(record: { boutique_id?: unknown; stock?: { boutique_id?: unknown } | null }, boutique: number): boolean {
  const own = record.boutique_id ?? record.stock?.boutique_id;
  if (own === undefined || own === null || own === '') return true;
  return Number(own) === boutique;
}

let lastTempId = 0;

/** Negative id of a record created offline, unique within this page. */
export function newTempId(now = Date.now()): number {
  let id = -(now % 1_000_000_000) || -1;
  // Two records in the same millisecond must not share a key.
  if (id >= lastTempId && id - lastTempId < 1000) id = lastTempId - 1;
  lastTempId = id;
  return id;
}

function randomBase36(length: number): string {
  let out = '';
  while (out.length < length) out += Math.random().toString(36).slice(2);
  return out.slice(0, length);
}

export const newOfflineVenteId = (now = Date.now()) => `off_${now}_${randomBase36(6)}`;
export const newOfflineProduitId = (now = Date.now()) => `off_prod_${now}_${randomBase36(6)}`;
export const newOfflineCategorieId = (now = Date.now()) => `off_cat_${now}_${randomBase36(5)}`;

export function todayIso(now = new Date()): string {
  return now.toISOString().slice(0, 10);
}
