import { describe, expect, it } from 'vitest';
import { Debtor } from '../credit.model';
import { delayLevel, filterDebtors, reminderMessage } from './reminder';

const debtor = (extra: Partial<Debtor> = {}): Debtor => ({
  nom: 'Awa Koné', telephone: '70 12 34 56', clean_tel: '22370123456', total_dette: 15000, current: 15000, days30_60: 0, over60: 0, max_days: 3, ventes_count: 1, ...extra,
});

describe('debtor reminders', () => {
  it('keeps the backend text unchanged', () => {
    expect(reminderMessage(debtor({ whatsapp_message: 'Texte prêt' }), 'Korvel')).toBe('Texte prêt');
  });

  it('builds the reminder without an invoice block when there is no invoice', () => {
    const text = reminderMessage(debtor(), null);
    expect(text).toContain('*15\u202f000 FCFA* auprès de *Notre Boutique*.');
    expect(text).not.toContain('Détail des factures');
    expect(text.split('\n').at(-1)).toBe('*Notre Boutique*');
  });

  it('lists each invoice', () => {
    const text = reminderMessage(debtor({ factures: [{ id: 7, date_vente: '01/03/2026', date_echeance: '31/03/2026', days: 3, montant_formate: '15 000 FCFA' }] }), 'Korvel');
    expect(text).toContain('\u{1F4CB} Facture #FAC-7 du 01/03/2026 (Échéance : 31/03/2026) : 15 000 FCFA');
  });

  it.each([
    [30, 'success'],
    [31, 'warning'],
    [60, 'warning'],
    [61, 'danger'],
  ])('a delay of %s days reads %s', (days, level) => {
    expect(delayLevel(days)).toBe(level);
  });

  it('filters by bucket and by name or phone', () => {
    const list = [debtor(), debtor({ nom: 'Issa', telephone: '66 00', current: 0, over60: 500 })];
    expect(filterDebtors(list, 'over60', '').map((d) => d.nom)).toEqual(['Issa']);
    expect(filterDebtors(list, 'all', ' 66 ').map((d) => d.nom)).toEqual(['Issa']);
  });
});
