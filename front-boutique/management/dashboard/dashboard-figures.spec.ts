import { describe, expect, it } from 'vitest';
import { amountTick, chartSeries, greeting, panierMoyen, periodPath, topBarWidth } from './dashboard-figures';

describe('dashboard figures', () => {
  it('gives an average basket rounded to the franc, 0 unless both figures are positive', () => {
    expect(panierMoyen(7, 100000)).toBe(14286);
    expect(panierMoyen(0, 5000)).toBe(0);
    expect(panierMoyen(3, 0)).toBe(0);
  });

  it('asks today for the day, whatever fiscal year is active, and the fiscal year for month and year', () => {
    const today = new Date(2028, 1, 29);
    expect(periodPath('jour', today, 2025)).toEqual([2028, 2, 29]);
    expect(periodPath('mois', today, 2025)).toEqual([2025, 2]);
    expect(periodPath('annee', today, 2025)).toEqual([2025]);
    expect(periodPath('annee', today, null)).toEqual([2028]);
  });

  it('draws zeros over the period default labels when the reply has none', () => {
    expect(chartSeries(null, 'montant', 'annee').labels).toHaveLength(12);
    const empty = chartSeries(
      { nombre: 0, total: 0, chart_labels: [], chart_montant: [], chart_nombre: [] },
      'nombre',
      'mois',
    );
    expect(empty.labels[30]).toBe('J31');
    expect(empty.values.every((v) => v === 0)).toBe(true);
    const day = chartSeries(
      { nombre: 2, total: 300, chart_labels: ['09:00', '10:00'], chart_montant: [100, 200], chart_nombre: [1, 1] },
      'montant',
      'jour',
    );
    expect(day).toEqual({ labels: ['09:00', '10:00'], values: [100, 200] });
  });

  it('formats the axis, the greeting and the best-seller bars', () => {
    expect([amountTick(999), amountTick(12500)]).toEqual(['999', '13k F']);
    expect([greeting(9), greeting(12), greeting(18)]).toEqual(['Bonjour', 'Bon après-midi', 'Bonsoir']);
    expect([topBarWidth(75), topBarWidth(25)]).toEqual([100, 50]);
  });
});
