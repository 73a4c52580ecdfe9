import { describe, expect, it } from 'vitest';
import { Produit } from '../../products/product.model';
import { replenishRequest, typed, unitWord } from './reappro-pending';

const p = (id: number, extra: Partial<Produit> = {}): Produit => ({ id, nom: `P${id}`, stock: { quantite: 2, prix_achat: 700, prix_vente: 1000 }, ...extra });

describe('replenishment entries', () => {
  it('typing 0 after 5 removes the entry', () => {
    const one = typed(new Map(), 1, '5');
    expect(one.get(1)).toBe(5);
    expect(typed(one, 1, '0').size).toBe(0);
  });

  it.each([['-2'], ['abc'], ['1.5'], ['']])('%s records nothing', (value) => {
    expect(typed(new Map(), 1, value).size).toBe(0);
  });

  it('keeps entries of products outside the current search and sends them all', () => {
    const pending = typed(typed(new Map(), 1, 3), 2, 2);
    expect(replenishRequest(pending, [p(1), p(2, { stock: null })]).produits).toEqual([
      { produit_id: 1, produit: 'P1', quantite: 3, prix_achat: 700, prix_vente: 1000 },
      { produit_id: 2, produit: 'P2', quantite: 2, prix_achat: 0, prix_vente: 0 },
    ]);
  });

  it('names the unit after the nature', () => {
    expect(unitWord('carburant', p(1, { config: { type_carburant: 'Super' } }))).toBe('Litres');
    expect(unitWord('carburant', p(1))).toBe('Barils');
    expect(unitWord('vetement', p(1))).toBe('Mètres');
    expect(unitWord('default', p(1))).toBe('unités');
  });
});
