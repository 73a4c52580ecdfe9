import { describe, expect, it } from 'vitest';
import { SaleDossier } from '../credit.model';
import { figuresOf, repaymentError, shortcut } from './dossier';

const dossier = (extra: Partial<SaleDossier>): SaleDossier => ({ id: 1, montant_total: 50000, montant_avance: 10000, montant_restant: 25000, type_paiement: 'credit', statut: 'credit', ...extra });

describe('sale dossier figures', () => {
  it('a credit of 50 000 with 10 000 down and 15 000 repaid is 50 % paid, with two payments', () => {
    const f = figuresOf(dossier({ paiements_credit: [{ id: 1, montant: 15000, date_paiement: '2026-03-06' }] }));
    expect(f).toMatchObject({ totalPaid: 25000, percent: 50, downPayment: 10000, laterPayments: 15000, paymentCount: 2, settled: false });
  });

  it('reads 33.3 % for 1 paid of 3', () => {
    expect(figuresOf(dossier({ montant_total: 3, montant_avance: 1, montant_restant: 2 })).percent).toBe(33.3);
  });

  it('a proforma is recognised by its type or status', () => {
    expect(figuresOf(dossier({ type_paiement: 'proforma' })).proforma).toBe(true);
    expect(figuresOf(dossier({ statut: 'proforma', type_paiement: 'contant' })).proforma).toBe(true);
  });
});

describe('repayment', () => {
  it('shortcuts round to the franc', () => {
    expect([shortcut(33333, 25), shortcut(33333, 50), shortcut(33333, 100)]).toEqual([8333, 16667, 33333]);
  });

  it.each([
    [0, 'Veuillez saisir un montant supérieur à 0'],
    [-5, 'Veuillez saisir un montant supérieur à 0'],
    [25001, 'Le versement ne peut pas dépasser le solde restant (25\u202f000 F)'],
  ])('refuses %s', (amount, text) => {
    expect(repaymentError(amount, 25000)?.text).toBe(text);
  });

  it('accepts exactly what remains', () => {
    expect(repaymentError(25000, 25000)).toBeNull();
  });
});
