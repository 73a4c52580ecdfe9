import { describe, expect, it } from 'vitest';
import { formatDay } from './display-date';

describe('formatDay', () => {
  it.each([
    ['2026-12-16T11:50:53+00:00', '16/12/2026'],
    ['2026-03-05', '05/03/2026'],
    ['2026-01-02 09:15:00', '02/01/2026'],
    ['', ''],
    [null, ''],
    ['pas une date', ''],
  ])('%j reads %j', (value, shown) => {
    expect(formatDay(value)).toBe(shown);
  });
});
