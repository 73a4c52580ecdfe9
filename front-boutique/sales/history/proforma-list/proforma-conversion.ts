/** Payment choices of the conversion dialog (Orange Money is sent as the counter's code). */
export const CONVERSION_METHODS = [
  { code: 'especes', label: 'Espèces' },
  { code: 'wave', label: 'Wave' },
  { code: 'orange_money', label: 'Orange M.' },
  { code: 'moov_money', label: 'Moov Money' },
  { code: 'carte', label: 'Carte Bancaire' },
  { code: 'credit', label: 'À Crédit' },
] as const;

export const CASH_PRESETS = [2000, 5000, 10000, 20000, 50000];

export interface ConversionForm {
  moyen: string;
  recu: number;
  avance: number;
}

/** Choosing credit clears the amounts; any other method tenders the exact total. */
export function choose(moyen: string, total: number): ConversionForm {
  return moyen === 'credit' ? { moyen, recu: 0, avance: 0 } : { moyen, recu: total, avance: 0 };
}

export const changeDue = (f: ConversionForm, total: number): number => Math.max(0, f.recu - total);
export const creditLeft = (f: ConversionForm, total: number): number => Math.max(0, total - f.avance);

/** The warning that stops the conversion, or null. */
export function conversionError(f: ConversionForm, total: number): string | null {
  if (f.moyen === 'credit') return f.avance > total ? "L'avance ne peut pas dépasser le montant total" : null;
  return f.recu < total ? 'Le montant reçu est inférieur au montant total de la vente' : null;
}

export function conversionRequest(f: ConversionForm, total: number) {
  return f.moyen === 'credit'
    ? { type_paiement: 'credit', moyen_paiement: 'credit', montant_avance: f.avance, montant_recu: f.avance, monnaie_rendue: 0 }
    : { type_paiement: 'contant', moyen_paiement: f.moyen, montant_avance: 0, montant_recu: f.recu, monnaie_rendue: changeDue(f, total) };
}
