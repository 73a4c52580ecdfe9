import { formatFrench } from '../../../core/format/display-number';
import { Debtor } from '../credit.model';

export type AgeFilter = 'all' | 'current' | '30_60' | 'over60';

export function filterDebtors(list: readonly Debtor[], age: AgeFilter, text: string): Debtor[] {
  const t = text.trim().toLowerCase();
  return list.filter((d) => {
    if (age === 'current' && !(d.current > 0)) return false;
    if (age === '30_60' && !(d.days30_60 > 0)) return false;
    if (age === 'over60' && !(d.over60 > 0)) return false;
    return !t || d.nom.toLowerCase().includes(t) || (d.telephone ?? '').toLowerCase().includes(t);
  });
}

/** Colour of the oldest delay: success up to 30 days, warning up to 60, danger beyond. */
export const delayLevel = (days: number): 'success' | 'warning' | 'danger' => (days > 60 ? 'danger' : days > 30 ? 'warning' : 'success');

/** The backend's reminder text when it gives one, else the shop's standard reminder. */
export function reminderMessage(d: Debtor, shop: string | null): string {
  if (d.whatsapp_message) return d.whatsapp_message;
  const boutique = shop || 'Notre Boutique';
  const lines = [
    `Bonjour M/Mme ${d.nom},`,
    '',
    `Sauf erreur de notre part, votre compte client présente un solde débiteur total en cours de *${formatFrench(d.total_dette)} FCFA* auprès de *${boutique}*.`,
  ];
  const factures = d.factures ?? [];
  if (factures.length) {
    lines.push('', '*Détail des factures :*');
    for (const f of factures) {
      lines.push(`\u{1F4CB} Facture #FAC-${f.id} du ${f.date_vente} (Échéance : ${f.date_echeance}) : ${f.montant_formate}`);
    }
  }
  lines.push('', 'Merci de bien vouloir passer régulariser ce montant à votre convenance.', '', 'Cordialement,', `*${boutique}*`);
  return lines.join('\n');
}

export const whatsappLink = (cleanTel: string, text: string): string => `https://wa.me/${cleanTel}?text=${encodeURIComponent(text)}`;
