import { describe, expect, it } from 'vitest';
import { PosProduct } from './pos-cart';
import { PosCartStore } from './pos-cart.store';

const savon: PosProduct = {
  id: 1,
  nom: 'Savon',
  prix_detail: 400,
  prix_master: 300,
  stock: { quantite: 2 },
};

describe('PosCartStore', () => {
  it('shows every change of the cart in its signals, each as a new snapshot of the lines', () => {
    const cart = new PosCartStore();
    expect(cart.add(savon)).toBe('added');
    const first = cart.lines();
    expect([cart.count(), cart.montantTotal(), cart.ids().has(1)]).toEqual([1, 400, true]);

    expect(cart.add(savon)).toBe('incremented');
    expect(cart.add(savon)).toBe('insufficient');
    expect(cart.lines()).not.toBe(first);
    expect(cart.montantTotal()).toBe(800);

    cart.setLineDiscount(cart.lines()[0], 50);
    expect([cart.reduction(), cart.globalReduction(), cart.montantTotal()]).toEqual([100, 100, 700]);
    cart.setRemiseType('pourcentage');
    expect([cart.remiseType(), cart.globalReduction()]).toEqual(['pourcentage', 13]);
    cart.setPricingMode('gros');
    expect([cart.pricingMode(), cart.reduction(), cart.montantTotal()]).toEqual(['gros', 100, 500]);

    cart.reset();
    expect([cart.count(), cart.ids().size, cart.globalReduction(), cart.remiseType(), cart.pricingMode()]).toEqual([
      0,
      0,
      0,
      'montant',
      'gros',
    ]);
  });
});
