import { Injectable, computed, signal } from '@angular/core';
import { AddOutcome, CartLine, PosCart, PosProduct, PricingMode, QuantityOutcome, RemiseType } from './pos-cart';

/**
 * The counter's cart as signals over the `PosCart` rules: every change goes through here and makes
 * a new snapshot, so the views that show the cart are the ones checked again.
 */
@Injectable()
export class PosCartStore {
  private readonly cart = new PosCart();
  private readonly version = signal(0);
  private readonly state = computed(() => {
    this.version();
    const c = this.cart;
    return {
      lines: [...c.lines],
      pricingMode: c.pricingMode,
      remiseType: c.remiseType,
      remisePourcentage: c.remisePourcentage,
      reduction: c.reduction,
      totalSurplus: c.totalSurplus,
      montantTotal: c.montantTotal,
    };
  });

  readonly lines = computed(() => this.state().lines);
  readonly count = computed(() => this.state().lines.length);
  readonly ids = computed(() => new Set(this.state().lines.map((l) => l.produits.id)));
  readonly pricingMode = computed(() => this.state().pricingMode);
  readonly remiseType = computed(() => this.state().remiseType);
  readonly remisePourcentage = computed(() => this.state().remisePourcentage);
  readonly reduction = computed(() => this.state().reduction);
  readonly totalSurplus = computed(() => this.state().totalSurplus);
  readonly montantTotal = computed(() => this.state().montantTotal);
  /** The global discount field: the percentage in percent mode, else the whole discount of the sale. */
  readonly globalReduction = computed(() => {
    const s = this.state();
    return s.remiseType === 'pourcentage' ? s.remisePourcentage : s.reduction;
  });

  private bump(): void {
    this.version.update((v) => v + 1);
  }

  private changed<T>(outcome: T): T {
    this.bump();
    return outcome;
  }

  add(p: PosProduct): AddOutcome {
    return this.changed(this.cart.add(p));
  }

  removeOne(p: PosProduct): void {
    this.cart.removeOne(p);
    this.bump();
  }

  delete(p: PosProduct): void {
    this.cart.delete(p);
    this.bump();
  }

  setQuantity(p: PosProduct, quantity: unknown): QuantityOutcome {
    return this.changed(this.cart.setQuantity(p, quantity));
  }

  setLineDiscount(line: CartLine, amount: unknown): void {
    line.remise_unitaire = Number(amount);
    this.cart.recompute();
    this.bump();
  }

  setLineSurplus(line: CartLine, amount: unknown): void {
    line.surplus_unitaire = Number(amount);
    this.cart.recompute();
    this.bump();
  }

  setPricingMode(mode: PricingMode): void {
    this.cart.setPricingMode(mode);
    this.bump();
  }

  setRemiseType(type: RemiseType): void {
    this.cart.setRemiseType(type);
    this.bump();
  }

  setGlobalReduction(amount: unknown): void {
    this.cart.setGlobalReduction(amount);
    this.bump();
  }

  setPourcentage(pct: unknown): void {
    this.cart.setPourcentage(pct);
    this.bump();
  }

  /** After a sale: an empty cart, no discount; the pricing mode stays. */
  reset(): void {
    this.cart.reset();
    this.bump();
  }

  clear(): void {
    this.cart.clear();
    this.bump();
  }

  /** The lines and totals a sale or proforma is built from, as they stand now. */
  snapshot(): Pick<PosCart, 'lines' | 'montantTotal' | 'reduction' | 'totalSurplus'> {
    const c = this.cart;
    return {
      lines: c.lines,
      montantTotal: c.montantTotal,
      reduction: c.reduction,
      totalSurplus: c.totalSurplus,
    };
  }
}
