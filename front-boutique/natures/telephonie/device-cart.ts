import { AddOutcome, CartLine, PosCart, PosProduct } from '../../sales/pos/pos-cart';

/** A model in the cart: the generic line plus one IMEI or serial number per unit, in order. */
export interface DeviceLine extends CartLine {
  imeis: string[];
}

/**
 * The generic cart (stock limits, prices, totals) with the IMEIs of each unit beside it: one entry
 * per unit added, dropped with the line.
 */
export class DeviceCart {
  private readonly cart = new PosCart();
  private readonly imeis = new Map<PosProduct['id'], string[]>();

  get total(): number {
    return this.cart.montantTotal;
  }

  lines(): DeviceLine[] {
    return this.cart.lines.map((l) => ({ ...l, imeis: [...(this.imeis.get(l.produits.id) ?? [])] }));
  }

  has(p: PosProduct): boolean {
    return this.cart.has(p);
  }

  add(p: PosProduct): AddOutcome {
    const outcome = this.cart.add(p);
    if (outcome === 'added' || outcome === 'incremented') this.imeis.set(p.id, [...(this.imeis.get(p.id) ?? []), '']);
    return outcome;
  }

  delete(p: PosProduct): void {
    this.cart.delete(p);
    this.imeis.delete(p.id);
  }

  setImei(p: PosProduct, unit: number, imei: string): void {
    const list = this.imeis.get(p.id);
    if (list && unit >= 0 && unit < list.length) list[unit] = imei;
  }

  reset(): void {
    this.cart.reset();
    this.imeis.clear();
  }
}

/**
 * Why the cart cannot be recorded yet, or null: a unit without IMEI (named after the first such
 * model), or an IMEI typed twice, in this sale's lines.
 */
export function imeiProblem(lines: readonly DeviceLine[]): string | null {
  const seen = new Set<string>();
  for (const line of lines) {
    const typed = line.imeis.map((i) => i.trim());
    if (typed.some((i) => i === '')) return `Veuillez renseigner tous les IMEIs pour ${line.produits.nom}`;
    for (const imei of typed) {
      if (seen.has(imei)) return `L'IMEI ${imei} est saisi deux fois dans cette vente.`;
      seen.add(imei);
    }
  }
  return null;
}

/** Lines as sent: IMEIs trimmed. */
export const sentLines = (lines: readonly DeviceLine[]): DeviceLine[] => lines.map((l) => ({ ...l, imeis: l.imeis.map((i) => i.trim()) }));
