import { SaleLine, SaleRecord } from '../sale.model';

/** One line of the return audit: what was sold, and what the customer keeps. */
export interface ReturnLine {
  produit_id: number;
  nom: string;
  image: string | null;
  prix_base: number;
  surplus_unitaire: number;
  initial: number;
  quantite: number;
  prix_unitaire: number;
  remise: number;
}

/** The audit's state: the edited lines and the discount not tied to a line. */
export interface ReturnDraft {
  lines: ReturnLine[];
  extraRemise: number;
  initialNet: number;
  credit: boolean;
}

const num = (v: unknown): number => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};

export function draftOf(sale: SaleRecord): ReturnDraft {
  const lines = (sale.detail_ventes ?? []).map((l: SaleLine) => ({
    produit_id: l.produit_id,
    nom: l.produit?.nom ?? 'Article',
    image: l.produit?.image ?? null,
    prix_base: num(l.prix_base ?? l.prix_unitaire),
    surplus_unitaire: num(l.surplus_unitaire),
    initial: num(l.quantite),
    quantite: num(l.quantite),
    prix_unitaire: num(l.prix_unitaire),
    remise: num(l.remise),
  }));
  const lineDiscounts = lines.reduce((s, l) => s + l.remise, 0);
  return {
    lines,
    extraRemise: Math.max(0, num(sale.remise) - lineDiscounts),
    initialNet: num(sale.montant_total),
    credit: sale.type_paiement === 'credit',
  };
}

/** A typed quantity kept within 0..initial; `capped` says it was above. */
export function clampQuantity(value: unknown, initial: number): { quantite: number; capped: boolean } {
  const n = Number(value);
  if (value === null || value === '' || !Number.isFinite(n) || n < 0) return { quantite: 0, capped: false };
  return n > initial ? { quantite: initial, capped: true } : { quantite: n, capped: false };
}

/** Sets a line's quantity; a line at 0 loses its discount. */
export function setQuantity(line: ReturnLine, quantite: number): ReturnLine {
  return { ...line, quantite, remise: quantite === 0 ? 0 : line.remise };
}

/** A line's discount never above what the line is worth. */
export const lineDiscount = (l: ReturnLine): number => Math.min(Math.max(0, l.remise), l.prix_unitaire * l.quantite);

export const lineSubtotal = (l: ReturnLine): number => l.prix_unitaire * l.quantite - lineDiscount(l);

export interface ReturnTotals {
  gross: number;
  remise: number;
  surplus: number;
  net: number;
  /** initial net − new net: above 0 the shop gives back (or the debt falls), below 0 it collects */
  difference: number;
}

export function returnTotals(d: ReturnDraft): ReturnTotals {
  const gross = d.lines.reduce((s, l) => s + l.prix_unitaire * l.quantite, 0);
  const lineDiscounts = d.lines.filter((l) => l.quantite > 0).reduce((s, l) => s + lineDiscount(l), 0);
  // The total discount never exceeds the gross: the net cannot go below 0.
  const remise = Math.min(gross, lineDiscounts + d.extraRemise);
  const net = Math.max(0, gross - remise);
  return {
    gross,
    remise,
    surplus: d.lines.reduce((s, l) => s + l.surplus_unitaire * l.quantite, 0),
    net,
    difference: d.initialNet - net,
  };
}

/** Typing the whole discount keeps the line discounts and sets the rest as the extra discount. */
export function withTotalDiscount(d: ReturnDraft, amount: unknown): ReturnDraft {
  const lineDiscounts = d.lines.filter((l) => l.quantite > 0).reduce((s, l) => s + lineDiscount(l), 0);
  return { ...d, extraRemise: Math.max(0, num(amount) - lineDiscounts) };
}

/** The return request: every line, removed ones included (quantity 0, discount 0). */
export function returnRequest(saleId: number, d: ReturnDraft, now = new Date()) {
  const t = returnTotals(d);
  return {
    vente_id: saleId,
    produits: d.lines.map((l) => ({
      produit: { id: l.produit_id },
      quantite: l.quantite,
      prix_unitaire: l.prix_unitaire,
      remise: l.quantite === 0 ? 0 : lineDiscount(l),
    })),
    montant_total: t.gross,
    remise: t.remise,
    date: now.toISOString(),
  };
}
