import { describe, expect, it } from 'vitest';
import {
  canValidate,
  entriesOf,
  entryTotals,
  exerciseLabel,
  ledgerBalance,
  periodLabel,
  setFilters,
  sheetGap,
  statementFileName,
  subAccountError,
} from './accounting';
import { Ecriture } from './accounting.model';

describe('manual entry totals', () => {
  it.each([
    [10000, 9999.995, true, 0],
    [10000, 9999.4, false, 1],
    [10000, 9999.98, true, 0],
    [10000, 9998, false, 2],
  ])('%s against %s, each rounded to the franc, is balanced: %s (gap %s)', (debit, credit, balanced, gap) => {
    const totals = entryTotals([
      { debit, credit: 0 },
      { debit: 0, credit },
    ]);
    expect([totals.balanced, totals.gap]).toEqual([balanced, gap]);
  });

  it('counts empty or unreadable amounts as 0 and refuses an all-zero entry even though it balances', () => {
    const totals = entryTotals([
      { debit: '' as unknown as number, credit: 0 },
      { debit: 0, credit: 'abc' as unknown as number },
    ]);
    expect(totals.balanced).toBe(true);
    expect(canValidate(totals)).toBe(false);
  });
});

describe('statements', () => {
  it('shows a paged journal reply by its data and a plain list unchanged', () => {
    const e = { id: 1 } as Ecriture;
    expect(entriesOf({ data: [e], current_page: 1 })).toEqual([e]);
    expect(entriesOf([e])).toEqual([e]);
    expect(entriesOf(null)).toEqual([]);
  });

  it('names the exercise by the end date, the years a lone start reaches, and no year without dates', () => {
    expect(exerciseLabel('2024-01-01', '2025-03-31', '2026-05-01')).toBe('Exercice 2025');
    expect(exerciseLabel('2024-06-01', '', '2026-05-01')).toBe('Exercice 2024-2026');
    expect(exerciseLabel('', '', '2026-05-01')).toBe('Toutes périodes');
    expect(statementFileName('bilan', '', '2025-12-31')).toBe('bilan-2025.pdf');
    expect(statementFileName('journal', '', '')).toBe('journal-toutes-periodes.pdf');
    expect(periodLabel('', '', '2026-05-01')).toBe('Origine au 01/05/2026');
  });

  it('shows the balance-sheet gap positive whichever side is larger, and a credit ledger balance as its absolute value', () => {
    expect(sheetGap(1000, 3500)).toBe(2500);
    expect(sheetGap(3500, 1000)).toBe(2500);
    expect(ledgerBalance(-25000)).toEqual({ side: 'Créditeur', amount: 25000 });
    expect(ledgerBalance(0).side).toBe('Débiteur');
  });

  it('sends only the filters that are set', () => {
    expect(
      setFilters({
        date_debut: '',
        date_fin: '2026-01-31',
        compte_id: null,
        search: '  ',
        page: 2,
      }),
    ).toEqual({ date_fin: '2026-01-31', page: 2 });
  });

  it.each([
    ['571101', 5, null],
    ['671101', 5, "Le numéro d'un compte de classe 5 commence par 5."],
    ['57a', 5, 'Le numéro ne contient que des chiffres (3 à 10).'],
    ['57', 5, 'Le numéro ne contient que des chiffres (3 à 10).'],
  ])('sub-account %s of class %s: %s', (numero, classe, error) => {
    expect(subAccountError(numero, classe)).toBe(error);
  });
});
