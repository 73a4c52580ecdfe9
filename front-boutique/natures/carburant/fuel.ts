import { Produit, stockQuantite } from '../../sales/products/product.model';

export const FUEL_TYPES = ['Super', 'Gasoil', 'Pétrole', 'DDO', 'GPL'] as const;
export const BARREL_LITRES = 200;
/** Below this tank level (in percent) the level shows red. */
export const LOW_TANK = 20;

/** The pump attributes a fuel product keeps in its `config`. */
export interface FuelConfig {
  type_carburant: string;
  pompe_numero: string;
  compteur_initial: number;
  capacite_cuve: number;
}

const num = (v: unknown): number => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};
const text = (v: unknown): string => (v === null || v === undefined ? '' : String(v));

export function fuelOf(p: Produit): FuelConfig {
  const c = p.config ?? {};
  return {
    type_carburant: text(c['type_carburant']),
    pompe_numero: text(c['pompe_numero']),
    compteur_initial: num(c['compteur_initial']),
    capacite_cuve: num(c['capacite_cuve']),
  };
}

export const isFuelProduct = (p: Produit): boolean => fuelOf(p).type_carburant.trim() !== '';

/** Tank level in percent: 0 without a known capacity. */
export function tankLevel(p: Produit): number {
  const capacity = fuelOf(p).capacite_cuve;
  return capacity > 0 ? (stockQuantite(p) / capacity) * 100 : 0;
}

/** Fuel products whose name, fuel type or pump number contains the text (any letter case). */
export function filterPumps(list: readonly Produit[], typed: string): Produit[] {
  const wanted = typed.toLowerCase();
  return list.filter((p) => {
    const f = fuelOf(p);
    return [p.nom, f.type_carburant, f.pompe_numero].some((v) => v.toLowerCase().includes(wanted));
  });
}

export type SaleMode = 'index' | 'manual';
export type ManualUnit = 'litre' | 'baril';

/** One pump of the reading session; the fields travel to the backend as they are. */
export interface SessionLine {
  produits: Produit;
  prix: number;
  prix_vendu: number;
  index_depart: number;
  index_fin: number;
  quantite: number;
  montant: number;
  sale_mode: SaleMode;
  manual_unit: ManualUnit;
  manual_qty: number;
}

/** Litres keep three decimals, amounts two: 1000.5 − 1000 is 0.5, not 0.4999…. */
const litres = (v: number): number => Math.round(v * 1000) / 1000;
const amount = (v: number): number => Math.round(v * 100) / 100;

export function sessionLine(p: Produit): SessionLine {
  const prix = num(p.stock?.prix_vente);
  const start = fuelOf(p).compteur_initial;
  return {
    produits: p,
    prix,
    prix_vendu: prix,
    index_depart: start,
    index_fin: start,
    quantite: 0,
    montant: 0,
    sale_mode: 'index',
    manual_unit: 'litre',
    manual_qty: 0,
  };
}

/** The end index typed; one below the start is put back to the start (`rewound`). */
export function readIndex(line: SessionLine, typed: unknown): { line: SessionLine; rewound: boolean } {
  const end = num(typed);
  const rewound = end < line.index_depart;
  const index_fin = rewound ? line.index_depart : end;
  const quantite = litres(index_fin - line.index_depart);
  return { line: { ...line, index_fin, quantite, montant: amount(quantite * line.prix_vendu) }, rewound };
}

export function readManual(line: SessionLine, unit: ManualUnit, typed: unknown): SessionLine {
  const manual_qty = num(typed);
  const quantite = litres(unit === 'baril' ? manual_qty * BARREL_LITRES : manual_qty);
  return { ...line, manual_unit: unit, manual_qty, quantite, montant: amount(quantite * line.prix_vendu) };
}

/** Switching between meter reading and manual sale starts the line again from nothing. */
export function switchMode(line: SessionLine): SessionLine {
  return {
    ...line,
    sale_mode: line.sale_mode === 'index' ? 'manual' : 'index',
    quantite: 0,
    montant: 0,
    index_fin: line.index_depart,
    manual_qty: 0,
  };
}

export const sessionTotal = (lines: readonly SessionLine[]): number => amount(lines.reduce((s, l) => s + l.montant, 0));

/** Why the session cannot be recorded yet, or null. */
export function sessionProblem(lines: readonly SessionLine[]): string | null {
  if (!lines.length) return 'Aucune transaction à valider';
  if (lines.some((l) => l.quantite <= 0)) return 'Veuillez renseigner les indices pour tous les carburants';
  return null;
}

export function fuelSaleRequest(lines: readonly SessionLine[], responsable: string, typePaiement: 'contant' | 'credit', date: string) {
  return {
    produits: lines.map((l) => ({ ...l })),
    montant_total: sessionTotal(lines),
    date,
    client_nom: responsable.trim() || 'SESSION POMPE',
    type_paiement: typePaiement,
    montant_avance: 0,
    is_carburant_session: true,
  };
}
