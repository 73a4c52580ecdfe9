/** An expense as the backend stores it. */
export interface Expense {
  id?: number;
  type: string;
  montant: number;
  /** older records carry the amount here */
  amount?: number;
  mode_paiement: string;
  beneficiaire?: string | null;
  reference_piece?: string | null;
  description?: string | null;
  date: string;
  boutique_id?: number | string | null;
}

export interface ExpensePage {
  data: Expense[];
  current_page: number;
  last_page: number;
  total: number;
}

export interface ExpenseDashboard {
  total_year?: number;
  monthly_evolution?: { month: number; total: number }[];
  breakdown_by_type?: { type: string; total: number }[];
}

export const EXPENSE_TYPES = ['loyer', 'salaire', 'électricité', 'achat marchandise', 'transport', 'autres'] as const;

export const PAYMENT_MODES: readonly { value: string; label: string }[] = [
  { value: 'especes', label: 'Espèces (Caisse physique)' },
  { value: 'orange_money', label: 'Orange Money' },
  { value: 'moov_money', label: 'Moov Money' },
  { value: 'wave', label: 'Wave' },
  { value: 'cheque', label: 'Chèque Bancaire' },
  { value: 'virement', label: 'Virement Bancaire' },
];

const BADGES: Record<string, string> = {
  especes: 'Espèces',
  orange_money: 'Orange M.',
  moov_money: 'Moov M.',
  wave: 'Wave',
};

export function titleCase(text: string | null | undefined): string {
  const t = text ?? '';
  return t ? t.charAt(0).toUpperCase() + t.slice(1) : t;
}

/** The list's badge of a payment mode; an empty mode is cash. */
export function modeBadge(mode: string | null | undefined): string {
  if (!mode) return BADGES['especes'];
  return BADGES[mode] ?? titleCase(mode);
}

/** The amount of a record, read from `amount` when `montant` is missing. */
export function expenseAmount(expense: Pick<Expense, 'montant' | 'amount'>): number {
  return Number(expense.montant ?? expense.amount ?? 0);
}

export const MONTH_LABELS = ['Jan', 'Féb', 'Mar', 'Avr', 'Mai', 'Jun', 'Jul', 'Août', 'Sep', 'Oct', 'Nov', 'Déc'];

/** Twelve monthly totals of the year; months without an entry are 0. */
export function monthlySeries(evolution: ExpenseDashboard['monthly_evolution']): number[] {
  const months = new Array<number>(12).fill(0);
  for (const entry of evolution ?? []) {
    if (entry.month >= 1 && entry.month <= 12) months[entry.month - 1] = Number(entry.total) || 0;
  }
  return months;
}

/** The current year and the five before it, newest first. */
export function selectableYears(now = new Date()): number[] {
  return Array.from({ length: 6 }, (_, i) => now.getFullYear() - i);
}
