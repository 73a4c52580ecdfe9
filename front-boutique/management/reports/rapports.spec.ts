import { describe, expect, it } from 'vitest';
import { isClosedReport, matchesSearch, pageWindow } from './rapports';
import { Rapport } from './rapport.model';

const report = (extra: Partial<Rapport>): Rapport => ({
  id: 1,
  date: '2026-03-10',
  boutique: { nom: 'Korvel Centre' },
  total_ventes: 0,
  total_depenses: 0,
  benefice_net: 0,
  nombre_ventes: 0,
  nombre_depenses: 0,
  ...extra,
});

describe('reports list', () => {
  it.each([
    [11, 12, [8, 9, 10, 11, 12]],
    [2, 12, [1, 2, 3, 4, 5]],
    [2, 3, [1, 2, 3]],
    [6, 12, [4, 5, 6, 7, 8]],
  ])('shows page %i of %i as %j', (current, last, window) => {
    expect(pageWindow(current, last)).toEqual(window);
  });

  it('takes a counted cash of 0 as closed even before the status says so', () => {
    expect(isClosedReport(report({ total_especes_physique: 0 }))).toBe(true);
    expect(isClosedReport(report({ statut_cloture: 'ouvert', total_especes_physique: null }))).toBe(false);
  });

  it('searches the date or the boutique name', () => {
    expect(matchesSearch(report({}), '03-10')).toBe(true);
    expect(matchesSearch(report({}), 'centre')).toBe(true);
    expect(matchesSearch(report({}), 'mode')).toBe(false);
  });
});
