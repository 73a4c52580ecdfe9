import { describe, expect, it, vi } from 'vitest';
import { invoiceNumber } from './document-number';

describe('invoice number', () => {
  it.each([
    [7, '2025-12-31T23:50:00+00:00', 'FAC-2025-00007'],
    [7, '2027-01-01T00:10:00-01:00', 'FAC-2027-00007'],
    [123456, '2026-03-05T10:00:00+00:00', 'FAC-2026-123456'],
  ])('sale %s of %s reads %s whatever the current year and time zone', (id, date, numero) => {
    vi.useFakeTimers({ now: new Date('2031-06-01T12:00:00Z') });
    expect(invoiceNumber(id, date)).toBe(numero);
    vi.useRealTimers();
  });

  it('falls back to the current year when the record has no date', () => {
    vi.useFakeTimers({ now: new Date('2031-06-01T12:00:00Z') });
    expect(invoiceNumber(42, null)).toBe('FAC-2031-00042');
    vi.useRealTimers();
  });
});
