import { Produit } from '../../sales/products/product.model';
import { conditionShares, searchDevices } from './device';

const device = (id: number, nom: string, config: Record<string, unknown> | null, stock = 1): Produit => ({ id, nom, config, stock: { quantite: stock } });

describe('devices', () => {
  const list = [
    device(1, 'Galaxy A15', { marque: 'Samsung', modele: 'SM-A155', imei: '356789104563210', etat: 'Neuf' }, 3),
    device(2, 'Spark 20', { marque: 'Tecno', modele: 'KJ5', etat: 'Occasion' }, 1),
    device(3, 'Chargeur', null, 40),
  ];

  it.each([
    ['SAMS', [1]],
    ['3567891', [1]],
    ['kj5', []],
    ['', [1, 2, 3]],
  ])('searching %s finds %j (a model code is not searched)', (typed, ids) => {
    expect(searchDevices(list, typed).map((p) => p.id)).toEqual(ids);
  });

  it('shares the units in stock between conditions, accessories left out', () => {
    expect(conditionShares(list).map((c) => [c.label, c.share])).toEqual([
      ['Neuf (Scellé)', 75],
      ['Occasion', 25],
      ['Remis à neuf', 0],
    ]);
  });
});
