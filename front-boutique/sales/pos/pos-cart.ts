/** Product fields the point of sale reads (the catalogue record carries more). */
export interface PosProduct {
  id: number | string;
  nom: string;
  reference?: string | null;
  code_barre?: string | null;
  image?: string | null;
  categorie?: { id?: number; nom?: string } | null;
  stock?: { quantite?: number | null; prix_vente?: number | null } | null;
  prix_detail?: number | null;
  prix_master?: number | null;
  is_offline?: boolean;
}

export interface CartLine {
  produits: PosProduct;
  /** Base unit price under the current pricing mode. */
  prix: number;
  /** prix + surplus_unitaire. */
  prix_vendu: number;
  remise_unitaire: number;
  surplus_unitaire: number;
  quantite: number;
  /** A unit amount (equals prix_vendu), as the backend expects it. */
  montant: number;
}

export type PricingMode = 'detail' | 'gros';
export type RemiseType = 'montant' | 'pourcentage';

export type AddOutcome = 'added' | 'incremented' | 'insufficient' | 'out-of-stock';
export type QuantityOutcome = 'removed' | 'clamped' | 'set';

const toNumber = (v: unknown): number => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};

export function stockOf(p: PosProduct): number {
  return toNumber(p.stock?.quantite);
}

/** Retail or wholesale price; a zero or missing price falls through to the stock's sale price. */
export function basePrice(p: PosProduct, mode: PricingMode): number {
  const own = mode === 'gros' ? p.prix_master : p.prix_detail;
  return toNumber(own) || toNumber(p.stock?.prix_vente) || 0;
}

/** Line total after its own discount and mark-up. */
export function lineTotal(l: CartLine): number {
  return (l.prix + l.surplus_unitaire - l.remise_unitaire) * l.quantite;
}

/**
 * The cart of one sale and its totals. Totals are recomputed in a fixed order: mark-ups, line
 * discounts (each at most its line), gross total, the percentage discount (rounded half up to whole
 * FCFA), the extra discount (at most what the lines leave), then the net total. The sale's discount
 * is therefore always the capped line discounts plus the extra one, and never more than the gross.
 */
export class PosCart {
  lines: CartLine[] = [];
  pricingMode: PricingMode = 'detail';
  remiseType: RemiseType = 'montant';
  remisePourcentage = 0;
  /** Whole discount of the sale, line discounts included. */
  reduction = 0;
  /** Discount on top of the line discounts. */
  extraReduction = 0;
  totalSurplus = 0;
  lineDiscounts = 0;
  grossTotal = 0;
  montantTotal = 0;

  has(p: PosProduct): boolean {
    return this.lines.some((l) => l.produits.id === p.id);
  }

  private line(p: PosProduct): CartLine | undefined {
    return this.lines.find((l) => l.produits.id === p.id);
  }

  add(p: PosProduct): AddOutcome {
    const line = this.line(p);
    if (line) {
      if (line.quantite >= stockOf(line.produits)) return 'insufficient';
      line.quantite++;
      this.recompute();
      return 'incremented';
    }
    if (stockOf(p) <= 0) return 'out-of-stock';
    const prix = basePrice(p, this.pricingMode);
    this.lines.push({
      produits: p,
      prix,
      prix_vendu: prix,
      montant: prix,
      remise_unitaire: 0,
      surplus_unitaire: 0,
      quantite: 1,
    });
    this.recompute();
    return 'added';
  }

  removeOne(p: PosProduct): void {
    const line = this.line(p);
    if (!line) return;
    if (line.quantite <= 1) this.delete(p);
    else {
      line.quantite--;
      this.recompute();
    }
  }

  delete(p: PosProduct): void {
    this.lines = this.lines.filter((l) => l.produits.id !== p.id);
    this.recompute();
  }

  setQuantity(p: PosProduct, quantity: unknown): QuantityOutcome {
    const line = this.line(p);
    const q = Math.trunc(toNumber(quantity));
    if (!line || q <= 0) {
      this.delete(p);
      return 'removed';
    }
    const stock = stockOf(line.produits);
    const clamped = q > stock;
    line.quantite = clamped ? stock : q;
    this.recompute();
    return clamped ? 'clamped' : 'set';
  }

  setPricingMode(mode: PricingMode): void {
    this.pricingMode = mode;
    for (const l of this.lines) l.prix = basePrice(l.produits, mode);
    this.recompute();
  }

  setRemiseType(type: RemiseType): void {
    this.remiseType = type;
    if (type === 'pourcentage') {
      this.remisePourcentage =
        this.reduction > 0 && this.grossTotal > 0 ? Math.min(100, Math.round((this.reduction / this.grossTotal) * 100)) : 0;
    } else {
      this.recompute();
    }
  }

  /** Amount typed in the global field: the whole discount wanted, line discounts included. */
  setGlobalReduction(amount: unknown): void {
    this.extraReduction = Math.max(0, toNumber(amount) - this.lineDiscounts);
    this.recompute();
  }

  setPourcentage(pct: unknown): void {
    this.remisePourcentage = Math.min(100, Math.max(0, toNumber(pct)));
    if (this.remisePourcentage <= 0) this.extraReduction = 0;
    this.recompute();
  }

  recompute(): void {
    let surplus = 0;
    let discounts = 0;
    let gross = 0;
    for (const l of this.lines) {
      l.surplus_unitaire = Math.max(0, toNumber(l.surplus_unitaire));
      l.prix_vendu = l.montant = l.prix + l.surplus_unitaire;
      surplus += l.surplus_unitaire * l.quantite;
    }
    for (const l of this.lines) {
      // A line's discount never exceeds the line, so no line is sold below nothing.
      l.remise_unitaire = Math.min(l.prix_vendu, Math.max(0, toNumber(l.remise_unitaire)));
      discounts += l.remise_unitaire * l.quantite;
    }
    for (const l of this.lines) gross += l.prix_vendu * l.quantite;
    if (this.remiseType === 'pourcentage' && this.remisePourcentage > 0) {
      const target = Math.round((gross * this.remisePourcentage) / 100);
      this.extraReduction = Math.max(0, target - discounts);
    }
    this.extraReduction = Math.min(this.extraReduction, gross - discounts);
    this.totalSurplus = surplus;
    this.lineDiscounts = discounts;
    this.grossTotal = gross;
    this.reduction = discounts + this.extraReduction;
    this.montantTotal = gross - this.reduction;
  }

  /** After a sale: an empty cart, no discount; the pricing mode stays. */
  reset(): void {
    this.lines = [];
    this.montantTotal = this.reduction = this.extraReduction = this.totalSurplus = 0;
    this.lineDiscounts = this.grossTotal = this.remisePourcentage = 0;
    this.remiseType = 'montant';
  }

  clear(): void {
    this.lines = [];
    this.recompute();
  }
}
