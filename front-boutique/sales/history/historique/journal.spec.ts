import { describe, expect, it } from 'vitest';
import { SaleRecord } from '../sale.model';
import { JournalFilters, filterJournal, isCorrectable, journalNumber } from './journal';

const sale = (id: number | string, date: string, extra: Partial<SaleRecord> = {}): SaleRecord => ({
  id,
  date_vente: date,
  montant_total: 1000,
  statut: 'payee',
  client_nom: 'Awa',
  user: { name: 'Fatou' },
  detail_ventes: [{ produit_id: 1, produit: { nom: 'Savon' }, quantite: 1, prix_unitaire: 1000 }],
  ...extra,
});

const filters = (f: Partial<JournalFilters>): JournalFilters => ({ search: '', from: '', to: '', statut: '', year: '', ...f });
const local = (y: number, m: number, d: number, h: number, min: number) => new Date(y, m - 1, d, h, min).toISOString();

describe('journal filters', () => {
  const list = [
    sale(1, local(2026, 3, 4, 23, 59), { statut: 'credit' }),
    sale(2, local(2026, 3, 5, 8, 0), { client_nom: 'Moussa', detail_ventes: [{ produit_id: 2, produit: { nom: 'Riz' }, quantite: 1, prix_unitaire: 1 }] }),
    sale('off-1', local(2025, 1, 1, 0, 0), { is_offline: true }),
  ];

  it.each([
    ['today only', filters({ from: '2026-03-05', to: '2026-03-05' }), [2, 'off-1']],
    ['yesterday included up to 23:59', filters({ from: '2026-03-04', to: '2026-03-05' }), [1, 2, 'off-1']],
    ['text in a product name', filters({ search: 'RIZ' }), [2]],
    ['text in the seller name', filters({ search: 'fatou' }), [1, 2, 'off-1']],
    ['status', filters({ statut: 'credit' }), [1]],
    ['year', filters({ year: '2026' }), [1, 2, 'off-1']],
  ])('%s', (_name, f, ids) => {
    expect(filterJournal(list, f).map((s) => s.id)).toEqual(ids);
  });
});

describe('journal rows', () => {
  it('writes the id on four digits', () => {
    expect(journalNumber(42)).toBe('#0042');
    expect(journalNumber(123456)).toBe('#123456');
  });

  it.each([
    ['paid sale', sale(1, '2026-01-01'), true],
    ['credit sale', sale(1, '2026-01-01', { statut: 'credit' }), true],
    ['proforma', sale(1, '2026-01-01', { statut: 'proforma', type_paiement: 'proforma' }), false],
    ['cancelled', sale(1, '2026-01-01', { statut: 'annulee' }), false],
    ['still offline', sale('tmp-1', '2026-01-01', { is_offline: true }), false],
  ])('return and cancellation offered on a %s: %s', (_name, s, expected) => {
    expect(isCorrectable(s)).toBe(expected);
  });
});
