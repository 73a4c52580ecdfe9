import { describe, expect, it } from 'vitest';
import {
  chartValues,
  chiffreQuery,
  clampToYear,
  filterRows,
  lineMargin,
  monthName,
  quarterDates,
  rowMargin,
  sortRows,
  unitValue,
} from './turnover';
import { GroupRow, InventoryRow, MovementRow, PaymentRow } from './turnover.model';

describe('turnover period', () => {
  it.each([
    [1, '2026-01-01', '2026-03-31'],
    [2, '2026-04-01', '2026-06-30'],
    [3, '2026-07-01', '2026-09-30'],
    [4, '2026-10-01', '2026-12-31'],
  ])('quarter %s of 2026 runs from %s to %s', (q, debut, fin) => {
    expect(quarterDates(2026, q)).toEqual({ debut, fin });
  });

  it('keeps dates inside the year and sends each mode its own fields', () => {
    expect(clampToYear('2025-05-02', 2026, 'min')).toBe('2026-01-01');
    expect(clampToYear('2026-05-02', 2026, 'max')).toBe('2026-05-02');
    const state = {
      annee: 2026,
      mois: 3,
      dateDebut: '2026-04-01',
      dateFin: '2026-06-30',
    };
    expect(chiffreQuery({ ...state, filtreType: 'annee' })).toEqual({
      annee: 2026,
    });
    expect(chiffreQuery({ ...state, filtreType: 'mois' })).toEqual({
      annee: 2026,
      mois: 3,
    });
    expect(chiffreQuery({ ...state, filtreType: 'trimestre' })).toEqual({
      annee: 2026,
      date_debut: '2026-04-01',
      date_fin: '2026-06-30',
    });
    expect(chiffreQuery({ ...state, filtreType: 'dates', dateFin: '' })).toEqual({ annee: 2026 });
  });

  it('gives a month without turnover a rate of 0.0 and names months outside 1-12 "Inconnu"', () => {
    expect(rowMargin({ mois_num: 1, qtv: 0, ca: 0 }).rate).toBe('0.0');
    expect(rowMargin({ mois_num: 1, qtv: 3, ca: 3000, cout_achat: 2100 })).toEqual({
      cost: 2100,
      profit: 900,
      rate: '30.0',
    });
    expect(monthName(13)).toBe('Inconnu');
    expect(
      chartValues([
        { mois_num: 2, ca: 500 },
        { mois_num: 14, ca: 9 },
      ]),
    ).toEqual([0, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]);
  });
});

describe('stock journal rows', () => {
  const group = {
    isGroup: true,
    vente_id: 512,
    date: '2026-05-01 10:00:00',
    isReturn: false,
    items: [],
  } as unknown as GroupRow;
  const payment = {
    type: 'paiement',
    id: 3,
    vente_id: 7,
    date_paiement: '2026-05-03',
  } as unknown as PaymentRow;
  const movement = {
    type: 'ajout',
    id: 9,
    created_at: '2026-05-02 08:00:00',
    produit: {
      nom: 'Savon',
      reference: 'SAV',
      stock: { prix_achat: 250, prix_vente: 400 },
    },
    user: { name: 'Awa' },
    vente_id: null,
    prix_vente: null,
    prix_achat: null,
  } as unknown as MovementRow;
  const rows: InventoryRow[] = [group, payment, movement];

  it('sorts newest first and filters by flow and search, the sale id included', () => {
    expect(sortRows(rows)).toEqual([payment, movement, group]);
    expect(filterRows(rows, 'ajout', '')).toEqual([movement]);
    expect(filterRows(rows, 'all', '12')).toEqual([group]);
    expect(filterRows(rows, 'all', 'awa')).toEqual([movement]);
  });

  it('values a movement without prices at its stock price for its direction and a grouped line from the stock when it has none', () => {
    expect(unitValue(movement)).toBe(250);
    expect(unitValue({ ...movement, type: 'retrait' })).toBe(400);
    expect(
      lineMargin({
        produit: { stock: { prix_vente: 400, prix_achat: 250 } },
        quantite: 2,
        prix_vente: 0,
        prix_achat: 0,
        remise: 0,
        surplus: 0,
        total: 0,
      }),
    ).toBe(300);
  });
});
