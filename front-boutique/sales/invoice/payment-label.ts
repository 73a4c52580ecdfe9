const LABELS: Record<string, string> = {
  especes: 'Espèces',
  contant: 'Comptant / Espèces',
  wave: 'Wave Mobile Money',
  om: 'Orange Money',
  orange_money: 'Orange Money',
  moov: 'Moov Money',
  moov_money: 'Moov Money',
  momo: 'Moov Money',
  mtn_momo: 'Moov Money',
  carte: 'Carte Bancaire',
  card: 'Carte Bancaire',
  cheque: 'Chèque',
  credit: 'Crédit (À terme)',
};

/** How a payment method code reads on invoices and receipts. */
export function paymentLabel(code: string | null | undefined): string {
  if (!code) return 'Espèces';
  return LABELS[code.toLowerCase()] ?? code.toUpperCase();
}
