import { describe, expect, it } from 'vitest';
import { Mouvement } from '../product.model';
import { isOutgoing } from './movement-direction';

describe('movement direction on the product sheet', () => {
  const cases: Array<[string, Pick<Mouvement, 'type' | 'sens'>, boolean]> = [
    ['a sale', { type: 'vente', sens: 'sortie' }, true],
    ['a loss found by an adjustment', { type: 'ajustement', sens: 'sortie' }, true],
    ['a surplus found by an adjustment', { type: 'ajustement', sens: 'entree' }, false],
    ['a replenishment', { type: 'ajout', sens: 'entree' }, false],
    ['a sale in a reply without direction', { type: 'vente' }, true],
    ['an adjustment in a reply without direction', { type: 'ajustement' }, false],
  ];

  it.each(cases)('%s', (_, movement, outgoing) => {
    expect(isOutgoing(movement)).toBe(outgoing);
  });
});
