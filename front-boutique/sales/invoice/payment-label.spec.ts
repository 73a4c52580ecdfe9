import { describe, expect, it } from 'vitest';
import { paymentLabel } from './payment-label';

describe('payment label', () => {
  it.each([
    ['mtn_momo', 'Moov Money'],
    ['WAVE', 'Wave Mobile Money'],
    ['om', 'Orange Money'],
    ['contant', 'Comptant / Espèces'],
    ['credit', 'Crédit (À terme)'],
    ['bon', 'BON'],
    [undefined, 'Espèces'],
    ['', 'Espèces'],
  ])('%s reads %s', (code, label) => {
    expect(paymentLabel(code)).toBe(label);
  });
});
