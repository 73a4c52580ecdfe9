import { describe, expect, it } from 'vitest';
import { CartLine, PosCart } from './pos-cart';
import { monnaieRendue, proformaRequest, resteDu, saleDateNow, saleRequest, SaleForm } from './payment';

const form = (over: Partial<SaleForm> = {}): SaleForm => ({
  lines: [],
  montantTotal: 7500,
  date: '2026-03-05 14:07:09',
  reduction: 0,
  totalSurplus: 0,
  clientNom: '',
  numero: null,
  adresse: null,
  typePaiement: 'contant',
  moyenPaiement: 'especes',
  montantRecu: 0,
  montantAvance: 0,
  ...over,
});

describe('change and credit remainder', () => {
  it.each([
    ['contant', 10000, 7500, 2500],
    ['contant', 5000, 7500, 0],
    ['contant', '', 7500, 0],
    ['credit', 10000, 7500, 0],
  ] as const)('%s, %s tendered on %s owes %s back', (type, recu, net, expected) => {
    expect(monnaieRendue(type, recu, net)).toBe(expected);
  });

  it('never leaves a negative debt when the down payment exceeds the total', () => {
    expect(resteDu(7500, 2000)).toBe(5500);
    expect(resteDu(7500, 9000)).toBe(0);
  });
});

describe('sale and proforma requests', () => {
  it('sends an anonymous paid sale with nothing tendered as 0 tendered and 0 change', () => {
    const body = saleRequest(form());
    expect(body).toMatchObject({
      client_nom: 'ANONYME',
      montant_recu: 0,
      monnaie_rendue: 0,
      montant_avance: 0,
      is_proforma: false,
    });
  });

  it('sends a credit sale with its down payment as the amount received, whatever a paid method left, and no change', () => {
    const body = saleRequest(
      form({
        typePaiement: 'credit',
        moyenPaiement: 'credit',
        montantRecu: 9000,
        montantAvance: '2000',
      }),
    );
    expect(body).toMatchObject({
      type_paiement: 'credit',
      monnaie_rendue: 0,
      montant_avance: 2000,
      montant_recu: 2000,
    });
  });

  it('sends capped line discounts and a sale discount made of them plus the extra one, adding up to the gross', () => {
    const cart = new PosCart();
    const riz = { id: 1, nom: 'Riz', prix_detail: 1000, stock: { quantite: 10 } };
    const savon = { id: 2, nom: 'Savon', prix_detail: 500, stock: { quantite: 10 } };
    cart.add(riz);
    cart.setQuantity(riz, 2);
    cart.add(savon);
    cart.lines[0].remise_unitaire = 1500;
    cart.lines[1].remise_unitaire = 100;
    cart.recompute();
    cart.setGlobalReduction(2300);
    const body = saleRequest(form({ lines: cart.lines, montantTotal: cart.montantTotal, reduction: cart.reduction }));
    expect(body.produits.map((l: CartLine) => l.remise_unitaire)).toEqual([1000, 100]);
    expect([body.remise, body.montant_total]).toEqual([2300, 200]);
    const linesNet = body.produits.reduce((sum: number, l: CartLine) => sum + (l.montant - l.remise_unitaire) * l.quantite, 0);
    expect(linesNet - (body.remise - 2100)).toBe(body.montant_total);
  });

  it('names an anonymous proforma in mixed case and carries no payment fields', () => {
    const body = proformaRequest(form({ clientNom: '  ' }));
    expect(body.client_nom).toBe('Anonyme');
    expect(body).not.toHaveProperty('type_paiement');
    expect(body.is_proforma).toBe(true);
  });

  it.each([
    ['sale', saleRequest],
    ['proforma', proformaRequest],
  ] as const)('keeps the %s lines as totalled when the cart changes after posting', (_, request) => {
    const cart = new PosCart();
    cart.add({ id: 1, nom: 'Savon', prix_detail: 400, stock: { quantite: 5 } });
    const body = request(form({ lines: cart.lines, montantTotal: cart.montantTotal }));
    cart.add({ id: 1, nom: 'Savon', prix_detail: 400, stock: { quantite: 5 } });
    cart.add({ id: 2, nom: 'Riz', prix_detail: 4000, stock: { quantite: 5 } });
    expect(body.produits.map((l: CartLine) => [l.produits.id, l.quantite])).toEqual([[1, 1]]);
    expect(body.montant_total).toBe(400);
  });

  it('writes the sale date as the UTC instant without the T', () => {
    expect(saleDateNow(new Date('2026-03-05T14:07:09.123Z'))).toBe('2026-03-05 14:07:09');
  });
});
