import { describe, expect, it } from 'vitest';
import { autoFill, countedTotal, emptyCounts, parseCount, soldeTheorique, withRecorded } from './cash-count';

describe('drawer count', () => {
  it.each([
    ['-3', 0],
    ['abc', 0],
    ['', 0],
    ['2.7', 2],
    ['12', 12],
  ])('stores the typed count %j as %i', (typed, stored) => {
    expect(parseCount(typed)).toBe(stored);
  });

  it('counts the 500 note and the 500 coin apart', () => {
    expect(countedTotal({ ...emptyCounts(), '500': 2, coin_500: 1, coin_25: 3 })).toBe(1575);
  });

  it('auto-fills 18 775 with one of each, largest first, never the 500 coin', () => {
    const counts = autoFill(18775);
    expect(counts).toEqual({
      ...emptyCounts(),
      '10000': 1,
      '5000': 1,
      '2000': 1,
      '1000': 1,
      '500': 1,
      coin_250: 1,
      coin_25: 1,
    });
    expect(countedTotal(counts)).toBe(18775);
    expect(autoFill(1000000)['coin_500']).toBe(0);
  });

  it('leaves a remainder under 25 uncounted and a non-positive balance at zero', () => {
    expect(countedTotal(autoFill(30))).toBe(25);
    expect(autoFill(0)).toEqual(emptyCounts());
    expect(autoFill(-3500)).toEqual(emptyCounts());
  });

  it('keeps the previous value of a key the recorded map lacks, and clears everything without a record', () => {
    const current = { ...emptyCounts(), '1000': 4, coin_50: 2 };
    expect(withRecorded(current, { '1000': '7' })).toEqual({ ...current, '1000': 7 });
    expect(withRecorded(current, undefined)).toEqual(emptyCounts());
  });
});

describe('expected balance', () => {
  it('is the float typed on screen plus cash in minus cash out, 0 without flows', () => {
    const flows = {
      fond_de_caisse: 9999,
      encaissements_especes: '13000',
      recouvrements_especes: 1500,
      decaissements_especes: 2000,
    };
    expect(soldeTheorique(flows, 5000)).toBe(17500);
    expect(soldeTheorique({ encaissements_especes: 100 }, '')).toBe(100);
    expect(soldeTheorique(undefined, 5000)).toBe(0);
  });
});
