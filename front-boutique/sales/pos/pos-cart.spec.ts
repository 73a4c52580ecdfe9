import { describe, expect, it } from 'vitest';
import { PosCart, PosProduct, basePrice, lineTotal } from './pos-cart';

const product = (id: number, price: number, stock = 10, extra: Partial<PosProduct> = {}): PosProduct => ({
  id,
  nom: `Produit ${id}`,
  prix_detail: price,
  stock: { quantite: stock, prix_vente: price },
  ...extra,
});

function cartWith(...items: Array<[PosProduct, number]>): PosCart {
  const cart = new PosCart();
  for (const [p, q] of items) {
    cart.add(p);
    if (q !== 1) cart.setQuantity(p, q);
  }
  return cart;
}

describe('PosCart totals', () => {
  it('takes a percentage above 100 as 100 and never gives a negative net', () => {
    const cart = cartWith([product(1, 1000), 3]);
    cart.setRemiseType('pourcentage');
    cart.setPourcentage(150);
    expect(cart.remisePourcentage).toBe(100);
    expect(cart.reduction).toBe(3000);
    expect(cart.montantTotal).toBe(0);
  });

  it('rounds a percentage discount half up to whole FCFA', () => {
    const cart = cartWith([product(1, 12345), 1]);
    cart.setRemiseType('pourcentage');
    cart.setPourcentage(10);
    expect(cart.reduction).toBe(1235);
    expect(cart.montantTotal).toBe(11110);
  });

  it('snaps an amount below the line discounts back to them', () => {
    const p = product(1, 2000);
    const cart = cartWith([p, 1]);
    cart.lines[0].remise_unitaire = 500;
    cart.recompute();
    cart.setGlobalReduction(300);
    expect(cart.extraReduction).toBe(0);
    expect(cart.reduction).toBe(500);
    expect(cart.montantTotal).toBe(1500);
  });

  it('adds the extra global discount above the line discounts', () => {
    const cart = cartWith([product(1, 2000), 2]);
    cart.lines[0].remise_unitaire = 100;
    cart.recompute();
    cart.setGlobalReduction(1000);
    expect(cart.extraReduction).toBe(800);
    expect(cart.reduction).toBe(1000);
    expect(cart.montantTotal).toBe(3000);
  });

  it('never lets a discount larger than the gross total make the net negative', () => {
    const cart = cartWith([product(1, 1000), 1]);
    cart.setGlobalReduction(5000);
    expect([cart.reduction, cart.extraReduction, cart.montantTotal]).toEqual([1000, 1000, 0]);
  });

  it('caps each line discount at its line, mark-up included, and totals the capped discounts', () => {
    const cart = cartWith([product(1, 1000), 2], [product(2, 500), 1]);
    cart.lines[0].remise_unitaire = 5000;
    cart.lines[1].surplus_unitaire = 100;
    cart.lines[1].remise_unitaire = 700;
    cart.recompute();
    expect(cart.lines.map((l) => l.remise_unitaire)).toEqual([1000, 600]);
    expect(cart.lines.map(lineTotal)).toEqual([0, 0]);
    expect([cart.lineDiscounts, cart.reduction, cart.grossTotal, cart.montantTotal]).toEqual([2600, 2600, 2600, 0]);
  });

  it('counts mark-ups in the gross total and clamps negative or non-numeric inputs to 0', () => {
    const cart = cartWith([product(1, 1000), 2], [product(2, 500), 1]);
    cart.lines[0].surplus_unitaire = 250;
    cart.lines[1].surplus_unitaire = 'abc' as unknown as number;
    cart.lines[1].remise_unitaire = -40;
    cart.recompute();
    expect(cart.lines[0].prix_vendu).toBe(1250);
    expect(cart.lines[0].montant).toBe(1250);
    expect(cart.lines[1].surplus_unitaire).toBe(0);
    expect(cart.lines[1].remise_unitaire).toBe(0);
    expect(cart.totalSurplus).toBe(500);
    expect(cart.grossTotal).toBe(3000);
    expect(cart.montantTotal).toBe(3000);
    expect(lineTotal(cart.lines[0])).toBe(2500);
  });

  it('follows cart changes while a percentage is set', () => {
    const p = product(1, 1000);
    const cart = cartWith([p, 1]);
    cart.setRemiseType('pourcentage');
    cart.setPourcentage(10);
    cart.add(p);
    expect(cart.reduction).toBe(200);
  });

  it('derives the percentage from the current discount when switching to percent mode, without recomputing', () => {
    const cart = cartWith([product(1, 3000), 1]);
    cart.setGlobalReduction(1000);
    cart.setRemiseType('pourcentage');
    expect(cart.remisePourcentage).toBe(33);
    expect(cart.reduction).toBe(1000);
  });
});

describe('PosCart lines', () => {
  it('refuses a product without stock and a unit above the stock', () => {
    const cart = new PosCart();
    expect(cart.add(product(1, 100, 0))).toBe('out-of-stock');
    expect(cart.add({ id: 2, nom: 'Sans stock', prix_detail: 100 })).toBe('out-of-stock');
    const p = product(3, 100, 1);
    expect(cart.add(p)).toBe('added');
    expect(cart.add(p)).toBe('insufficient');
    expect(cart.lines[0].quantite).toBe(1);
  });

  it('removes a line typed to 0 and clamps a quantity above the stock', () => {
    const p = product(1, 100, 4);
    const cart = cartWith([p, 1]);
    expect(cart.setQuantity(p, 9)).toBe('clamped');
    expect(cart.lines[0].quantite).toBe(4);
    expect(cart.setQuantity(p, 0)).toBe('removed');
    expect(cart.lines).toHaveLength(0);
  });

  it('re-prices every line when the pricing mode changes, keeping mark-ups', () => {
    const p = product(1, 1000, 5, { prix_master: 800 });
    const q = product(2, 600, 5, { prix_master: 0 });
    const cart = cartWith([p, 1], [q, 1]);
    cart.lines[0].surplus_unitaire = 50;
    cart.setPricingMode('gros');
    expect(cart.lines.map((l) => [l.prix, l.prix_vendu])).toEqual([
      [800, 850],
      [600, 600],
    ]);
    expect(basePrice({ id: 9, nom: 'x' }, 'detail')).toBe(0);
  });

  it('keeps the pricing mode on reset and returns the discount to amount mode', () => {
    const cart = cartWith([product(1, 1000), 1]);
    cart.setPricingMode('gros');
    cart.setRemiseType('pourcentage');
    cart.setPourcentage(10);
    cart.reset();
    expect(cart.lines).toHaveLength(0);
    expect([cart.pricingMode, cart.remiseType, cart.remisePourcentage, cart.reduction]).toEqual(['gros', 'montant', 0, 0]);
  });
});
