import { formatFrench } from '../../../core/format/display-number';
import { isProforma } from '../../history/sale.model';
import { SaleDossier } from '../credit.model';

const num = (v: unknown): number => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};

export interface DossierFigures {
  totalPaid: number;
  percent: number;
  settled: boolean;
  downPayment: number;
  laterPayments: number;
  hasPayments: boolean;
  proforma: boolean;
  /** payments plus one for the down payment */
  paymentCount: number;
}

export function figuresOf(d: SaleDossier): DossierFigures {
  const total = num(d.montant_total);
  const restant = num(d.montant_restant);
  const totalPaid = Math.max(0, total - restant);
  const percent = total > 0 ? Math.min(100, Math.max(0, Math.round((totalPaid / total) * 1000) / 10)) : 0;
  const downPayment = num(d.montant_avance);
  const payments = d.paiements_credit ?? [];
  return {
    totalPaid,
    percent,
    settled: restant <= 0,
    downPayment,
    laterPayments: Math.max(0, totalPaid - downPayment),
    hasPayments: payments.length > 0 || downPayment > 0,
    proforma: isProforma(d),
    paymentCount: payments.length + (downPayment > 0 ? 1 : 0),
  };
}

/** 25 %, 50 % or 100 % of what remains, to the nearest franc. */
export const shortcut = (restant: number, percent: number): number => Math.round((restant * percent) / 100);

/** Why a repayment cannot be sent, or null; `level` tells a warning from an error. */
export function repaymentError(amount: unknown, restant: number): { level: 'warning' | 'error'; text: string } | null {
  const n = Number(amount);
  if (!Number.isFinite(n) || n <= 0) return { level: 'warning', text: 'Veuillez saisir un montant supérieur à 0' };
  if (n > restant) return { level: 'error', text: `Le versement ne peut pas dépasser le solde restant (${formatFrench(restant)} F)` };
  return null;
}

/** The customer shown on the dossier, or null for a walk-in customer. */
export function dossierCustomer(d: SaleDossier): string | null {
  const name = (d.client?.nom ?? d.client_nom ?? '').trim();
  return name === '' || name.toUpperCase() === 'ANONYME' ? null : name;
}
