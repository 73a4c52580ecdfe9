import { Produit } from '../../products/product.model';

/** Quantities typed per product id, kept across search and paging. */
export type Pending = ReadonlyMap<number, number>;

/** A whole number above 0 records the entry; anything else removes it. */
export function typed(pending: Pending, id: number, value: unknown): Map<number, number> {
  const next = new Map(pending);
  const n = Number(value);
  if (value !== '' && value !== null && Number.isInteger(n) && n > 0) next.set(id, n);
  else next.delete(id);
  return next;
}

export function replenishRequest(pending: Pending, produits: readonly Produit[]) {
  const byId = new Map(produits.map((p) => [p.id, p]));
  return {
    produits: [...pending].map(([id, quantite]) => {
      const p = byId.get(id);
      return {
        produit_id: id,
        produit: p?.nom ?? '',
        quantite,
        prix_achat: p?.stock?.prix_achat ?? 0,
        prix_vente: p?.stock?.prix_vente ?? 0,
      };
    }),
  };
}

/** The unit word of a stock line: litres or barrels at the station, metres for fabric, else units. */
export function unitWord(slug: string | null | undefined, p: Produit): string {
  if (slug === 'carburant') return p.config?.['type_carburant'] ? 'Litres' : 'Barils';
  if (slug === 'vetement') return 'Mètres';
  return 'unités';
}

/** Name, description, category or reference containing the text. */
export function matchesReappro(p: Produit, text: string): boolean {
  const t = text.trim().toLowerCase();
  if (!t) return true;
  return [p.nom, p.description, p.categorie?.nom, p.reference].some((v) => (v ?? '').toLowerCase().includes(t));
}

