import { describe, expect, it } from 'vitest';
import { Customer } from './customer.model';
import { barWidth, podium } from './loyalty-ranking';

const c = (nom: string): Customer => ({ id: nom.length, nom });

describe('loyalty ranking', () => {
  it('puts the podium in the order #2 #1 #3 and keeps eleven rows with a floor of 10 %', () => {
    const ranking = Array.from({ length: 11 }, (_, i) => c(`Client ${i + 1}`));
    expect(podium(ranking).map((p) => p.place)).toEqual([2, 1, 3]);
    expect(podium(ranking.slice(0, 1)).map((p) => p.place)).toEqual([1]);
    expect([barWidth(0), barWidth(9), barWidth(10)]).toEqual([100, 19, 10]);
  });
});
