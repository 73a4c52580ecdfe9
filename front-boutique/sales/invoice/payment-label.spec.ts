import { describe, expect, it } from 'vitest';
import { invoiceNumber } from '../documents/document-number';
import { paymentLabel } from './payment-label';

describe('invoice number', () => {
  it('uses the year of the machine showing it and five digits', () => {
    expect(invoiceNumber(7, new Date(2026, 5, 1))).toBe('FAC-2026-00007');
    expect(invoiceNumber(7, new Date(2027, 0, 1))).toBe('FAC-2027-00007');
    expect(invoiceNumber(123456, new Date(2026, 0, 1))).toBe('FAC-2026-123456');
  });
});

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
