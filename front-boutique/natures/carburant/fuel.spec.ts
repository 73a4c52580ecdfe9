import { Produit } from '../../sales/products/product.model';
import { filterPumps, fuelSaleRequest, readIndex, readManual, sessionLine, sessionProblem, switchMode, tankLevel } from './fuel';

const pump = (meter: number, price = 650, extra: Partial<Produit> = {}): Produit => ({
  id: 1,
  nom: 'Pompe Nord',
  config: { type_carburant: 'Super', pompe_numero: 'P-01', compteur_initial: meter, capacite_cuve: 10000 },
  stock: { quantite: 7500, prix_vente: price },
  ...extra,
});

describe('fuel session', () => {
  it('sells the litres between the start and end index at the price per litre', () => {
    const { line, rewound } = readIndex(sessionLine(pump(1000)), '1000.5');
    expect(rewound).toBe(false);
    expect(line).toMatchObject({ index_depart: 1000, index_fin: 1000.5, quantite: 0.5, montant: 325 });
  });

  it('puts an end index below the start back to the start, leaving nothing to record', () => {
    const { line, rewound } = readIndex(sessionLine(pump(1000)), 990);
    expect(rewound).toBe(true);
    expect(line).toMatchObject({ index_fin: 1000, quantite: 0, montant: 0 });
    expect(sessionProblem([line])).toBe('Veuillez renseigner les indices pour tous les carburants');
    expect(sessionProblem([])).toBe('Aucune transaction à valider');
  });

  it.each([
    ['baril', 3, 600, 360000],
    ['litre', 12.5, 12.5, 8125],
  ] as const)('counts a manual sale in %s: %s gives %s L', (unit, typed, litres, montant) => {
    const line = readManual(switchMode(sessionLine(pump(0, unit === 'baril' ? 600 : 650))), unit, typed);
    expect(line).toMatchObject({ sale_mode: 'manual', quantite: litres, montant });
  });

  it('switching mode after an index was typed starts the line again', () => {
    const typed = readIndex(sessionLine(pump(1000)), 1010).line;
    expect(switchMode(typed)).toMatchObject({ sale_mode: 'manual', quantite: 0, montant: 0, index_fin: 1000, manual_qty: 0 });
  });

  it('names the session after its responsible, "SESSION POMPE" when empty', () => {
    const line = readIndex(sessionLine(pump(1000)), 1002).line;
    const body = fuelSaleRequest([line], '  ', 'contant', '2026-01-02 08:00:00');
    expect(body).toMatchObject({ client_nom: 'SESSION POMPE', montant_total: 1300, is_carburant_session: true, montant_avance: 0 });
    expect(body.produits[0]).toMatchObject({ index_depart: 1000, index_fin: 1002, sale_mode: 'index' });
  });

  it('tank level is 0 for an unknown capacity, else the share of the tank', () => {
    expect(tankLevel(pump(0))).toBe(75);
    expect(tankLevel(pump(0, 650, { config: { type_carburant: 'Gasoil', capacite_cuve: 0 } }))).toBe(0);
  });

  it('filters pumps by name, fuel type or pump number in any case', () => {
    const list = [pump(0), pump(0, 650, { id: 2, nom: 'Pompe Sud', config: { type_carburant: 'Gasoil', pompe_numero: 'P-02' } })];
    expect(filterPumps(list, 'gas').map((p) => p.id)).toEqual([2]);
    expect(filterPumps(list, 'p-01').map((p) => p.id)).toEqual([1]);
  });
});

describe('fuel levels', () => {
  it('adds the tanks of one fuel type and flags a level under 20 %', async () => {
    const { fuelLevels } = await import('./fuel-stock');
    const tank = (id: number, type: string, litres: number, capacite_cuve: number): Produit => ({
      id,
      nom: `Cuve ${id}`,
      config: { type_carburant: type, capacite_cuve },
      stock: { quantite: litres },
    });
    const levels = fuelLevels([tank(1, 'Super', 3000, 10000), tank(2, 'Gasoil', 500, 5000), tank(3, 'Super', 1000, 10000), { id: 4, nom: 'Huile' }]);
    expect(levels).toEqual([
      { type: 'Super', litres: 4000, capacity: 20000, level: 20, low: false },
      { type: 'Gasoil', litres: 500, capacity: 5000, level: 10, low: true },
    ]);
  });
});
