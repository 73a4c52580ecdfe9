import { TypePaiement } from '../../sales/pos/payment';
import { PosProduct, stockOf } from '../../sales/pos/pos-cart';

/** A fabric ("pagne" in its category's name) is sold by the metre, its price given per lot of metres. */
export const isFabric = (p: PosProduct): boolean => (p.categorie?.nom ?? '').toLowerCase().includes('pagne');

/** Metres the sale price buys: the article's lot size, 1 when it has none or not a number (as the backend reads it). */
export function lotSize(p: PosProduct & { config?: Record<string, unknown> | null }): number {
  const lot = Number(p.config?.['unite_mesure']);
  return isFabric(p) && Number.isFinite(lot) && lot > 0 ? lot : 1;
}

export interface ClothingLine {
  produits: PosProduct & { config?: Record<string, unknown> | null };
  prix: number;
  prix_vendu: number;
  /** Pieces, or metres for a fabric. */
  quantite: number;
  is_pagne: boolean;
  montant: number;
}

const num = (v: unknown): number => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};

function priced(line: ClothingLine, quantite: number): ClothingLine {
  return { ...line, quantite, montant: Math.round((quantite / lotSize(line.produits)) * line.prix * 100) / 100 };
}

export function clothingLine(p: ClothingLine['produits']): ClothingLine {
  const prix = num(p.stock?.prix_vente);
  return priced({ produits: p, prix, prix_vendu: prix, quantite: 1, is_pagne: isFabric(p), montant: 0 }, 1);
}

/** Metres keep three decimals, pieces are whole; nothing goes below 0 (a 0 line stays, unsold). */
export function withQuantity(line: ClothingLine, typed: unknown): ClothingLine {
  const q = Math.max(0, num(typed));
  return priced(line, line.is_pagne ? Math.round(q * 1000) / 1000 : Math.trunc(q));
}

export const cartTotal = (lines: readonly ClothingLine[]): number => Math.round(lines.reduce((s, l) => s + l.montant, 0) * 100) / 100;

/** Why the cart cannot be recorded, or null. */
export function cartProblem(lines: readonly ClothingLine[]): string | null {
  if (!lines.length) return 'Le panier est vide';
  for (const l of lines) {
    if (l.quantite <= 0) return `Quantité nulle pour ${l.produits.nom} : saisissez une quantité ou retirez l'article`;
    if (l.quantite > stockOf(l.produits)) return `Stock insuffisant. Disponible : ${stockOf(l.produits)}`;
  }
  return null;
}

export interface ClothingCustomer {
  nom: string;
  numero: string;
  adresse: string;
}

export function clothingSaleRequest(lines: readonly ClothingLine[], client: ClothingCustomer, typePaiement: TypePaiement, date: string) {
  return {
    produits: lines.map((l) => ({ ...l })),
    montant_total: cartTotal(lines),
    date,
    client_nom: client.nom.trim() || 'CLIENT VETEMENT',
    client_numero: client.numero.trim() || null,
    adresse: client.adresse.trim() || null,
    type_paiement: typePaiement,
    montant_avance: 0,
    is_vetement_sale: true,
  };
}
