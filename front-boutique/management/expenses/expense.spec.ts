import { describe, expect, it } from 'vitest';
import { expenseAmount, modeBadge, monthlySeries, selectableYears } from './expense';

describe('expenses', () => {
  it('reads the amount from `amount` when `montant` is missing', () => {
    expect(expenseAmount({ amount: 15000 } as never)).toBe(15000);
    expect(expenseAmount({ montant: 0, amount: 9 })).toBe(0);
  });

  it('shows the stored mode in title case for cheques and transfers, cash for an empty mode', () => {
    expect([modeBadge('cheque'), modeBadge(''), modeBadge('orange_money')]).toEqual(['Cheque', 'Espèces', 'Orange M.']);
  });

  it('puts each month at its place and the others at 0', () => {
    expect(
      monthlySeries([
        { month: 3, total: 1500 },
        { month: 12, total: 20 },
      ]),
    ).toEqual([0, 0, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 20]);
    expect(monthlySeries(undefined)).toEqual(new Array(12).fill(0));
  });

  it('offers the current year and the five before it, newest first', () => {
    expect(selectableYears(new Date(2026, 5, 1))).toEqual([2026, 2025, 2024, 2023, 2022, 2021]);
  });
});
