import { formatFrench } from '../../core/format/display-number';
import { CustomerSale } from './customer.model';

export const DEFAULT_COUNTRY_CODE = '223';

/** The reminder text when the backend prepared none. */
export function defaultReminder(name: string, debt: number, boutique: string | null | undefined): string {
  const shop = boutique?.trim() || 'Notre Boutique';
  return [
    `Bonjour M/Mme ${name},`,
    '',
    `Sauf erreur de notre part, votre compte présente un solde débiteur total en cours de *${formatFrench(debt)} FCFA* auprès de *${shop}*.`,
    '',
    'Merci de bien vouloir passer régulariser ce montant à votre convenance.',
    '',
    'Cordialement,',
    `*${shop}*`,
  ].join('\n');
}

/**
 * Digits only, with the country code: a number typed with "+" or "00" is already international,
 * a national number (8 to 10 digits) gets the boutique's code, a longer one carries it.
 */
export function whatsappNumber(phone: string | null | undefined, countryCode = DEFAULT_COUNTRY_CODE): string | null {
  const raw = (phone ?? '').trim();
  const digits = raw.replace(/\D/g, '');
  if (!digits) return null;
  if (raw.startsWith('+')) return digits;
  if (digits.startsWith('00')) return digits.slice(2);
  return digits.length <= 10 ? countryCode + digits : digits;
}

export function whatsappLink(number: string, message: string): string {
  return `https://wa.me/${number}?text=${encodeURIComponent(message)}`;
}

/** Invoices a reminder names: credit sales still owing something. */
export function unpaidCreditSales(sales: readonly CustomerSale[]): CustomerSale[] {
  return sales.filter((s) => s.type_paiement === 'credit' && Number(s.montant_restant) > 0);
}
