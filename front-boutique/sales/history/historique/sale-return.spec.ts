import { describe, expect, it } from 'vitest';
import { SaleRecord } from '../sale.model';
import { clampQuantity, draftOf, returnRequest, returnTotals, setQuantity, withTotalDiscount } from './sale-return';

const sale: SaleRecord = {
  id: 7,
  montant_total: 4500,
  remise: 500,
  type_paiement: 'contant',
  detail_ventes: [
    { produit_id: 1, produit: { nom: 'Stylo' }, quantite: 3, prix_unitaire: 1000, remise: 0 },
    { produit_id: 2, produit: { nom: 'Cahier' }, quantite: 1, prix_unitaire: 2000, remise: 0 },
  ],
};

describe('return audit', () => {
  it('returning 2 of 3 units sends that line with quantity 1 and the other unchanged', () => {
    const d = draftOf(sale);
    d.lines[0] = setQuantity(d.lines[0], 1);
    const body = returnRequest(7, d, new Date('2026-03-05T10:00:00Z'));
    expect(body.produits).toEqual([
      { produit: { id: 1 }, quantite: 1, prix_unitaire: 1000, remise: 0 },
      { produit: { id: 2 }, quantite: 1, prix_unitaire: 2000, remise: 0 },
    ]);
    expect([body.montant_total, body.remise, body.date]).toEqual([3000, 500, '2026-03-05T10:00:00.000Z']);
    expect(returnTotals(d).difference).toBe(2000);
  });

  it('a line returned entirely is sent with quantity 0 and discount 0', () => {
    const d = draftOf({ ...sale, detail_ventes: [{ ...sale.detail_ventes![0], remise: 300 }, sale.detail_ventes![1]] });
    d.lines[0] = setQuantity(d.lines[0], 0);
    expect(returnRequest(7, d).produits[0]).toEqual({ produit: { id: 1 }, quantite: 0, prix_unitaire: 1000, remise: 0 });
  });

  it('caps discounts so the net never goes below 0', () => {
    let d = draftOf(sale);
    d.lines[0] = { ...setQuantity(d.lines[0], 1), remise: 5000 };
    d = withTotalDiscount(d, 99999);
    const t = returnTotals(d);
    expect([t.gross, t.remise, t.net]).toEqual([3000, 3000, 0]);
    expect(returnRequest(7, d).produits[0].remise).toBe(1000);
  });

  it.each([
    [5, 3, true],
    [-1, 0, false],
    ['abc', 0, false],
    [2, 2, false],
  ])('a typed quantity %s becomes %s', (typed, expected, capped) => {
    expect(clampQuantity(typed, 3)).toEqual({ quantite: expected, capped });
  });
});
