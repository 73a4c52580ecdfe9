import { ApiError } from '../../core/api/api-error';
import { formatDay } from '../../core/format/display-date';
import { EcritureReply, Ecriture, Filters, NewEcritureLine } from './accounting.model';

export const ACCOUNT_CLASSES: readonly { n: number; name: string }[] = [
  { n: 1, name: 'Ressources Durables' },
  { n: 2, name: 'Actif Immobilisé' },
  { n: 3, name: 'Stocks' },
  { n: 4, name: 'Tiers' },
  { n: 5, name: 'Trésorerie' },
  { n: 6, name: "Charges d'Exploitation" },
  { n: 7, name: "Produits d'Exploitation" },
  { n: 8, name: 'Hors Activités Ordinaires' },
];

/** The query parameters actually set: empty, null and blank text are left out. */
export function setFilters(filters: Filters): Record<string, string | number> {
  const out: Record<string, string | number> = {};
  for (const [key, value] of Object.entries(filters)) {
    if (value === null || value === undefined) continue;
    const v = typeof value === 'string' ? value.trim() : value;
    if (v !== '') out[key] = v;
  }
  return out;
}

/** The entries of a journal reply, plain or paged. */
export function entriesOf(reply: EcritureReply | null | undefined): Ecriture[] {
  if (!reply) return [];
  return Array.isArray(reply) ? reply : (reply.data ?? []);
}

/** A typed amount as whole FCFA: empty or unreadable counts 0, each line is rounded to the franc. */
export function wholeFcfa(value: unknown): number {
  const n = typeof value === 'number' ? value : Number(String(value ?? '').replace(',', '.'));
  return Number.isFinite(n) ? Math.round(n) : 0;
}

export interface EntryTotals {
  debit: number;
  credit: number;
  gap: number;
  balanced: boolean;
}

/** Each line rounded to the franc first, then debits must equal credits exactly (10 000 vs 9 999,4 is a gap of 1). */
export function entryTotals(lines: readonly Pick<NewEcritureLine, 'debit' | 'credit'>[]): EntryTotals {
  const debit = lines.reduce((s, l) => s + wholeFcfa(l.debit), 0);
  const credit = lines.reduce((s, l) => s + wholeFcfa(l.credit), 0);
  return {
    debit,
    credit,
    gap: Math.abs(debit - credit),
    balanced: debit === credit,
  };
}

/** Validation is offered for a balanced entry that moves money. */
export const canValidate = (t: EntryTotals): boolean => t.balanced && t.debit > 0;

/** Today as an ISO day, in UTC. */
export const todayIso = (): string => new Date().toISOString().slice(0, 10);

/** The printed exercise: the end date's year; with no end date, the years the start reaches to today; no dates, no year. */
export function exerciseLabel(
  debut: string | null | undefined,
  fin: string | null | undefined,
  today = todayIso(),
): string {
  if (fin) return `Exercice ${fin.slice(0, 4)}`;
  if (!debut) return 'Toutes périodes';
  const from = debut.slice(0, 4);
  const to = today.slice(0, 4);
  return `Exercice ${from === to ? from : `${from}-${to}`}`;
}

/** "<prefix>-<year>.pdf" as the backend names it, or "<prefix>-toutes-periodes.pdf". */
export function statementFileName(
  prefix: string,
  debut: string | null | undefined,
  fin: string | null | undefined,
): string {
  const label = exerciseLabel(debut, fin);
  return `${prefix}-${label === 'Toutes périodes' ? 'toutes-periodes' : label.slice('Exercice '.length)}.pdf`;
}

/** "<start> au <end>", with "Origine" and today for empty dates. */
export function periodLabel(
  debut: string | null | undefined,
  fin: string | null | undefined,
  today = todayIso(),
): string {
  return `${debut ? formatDay(debut) : 'Origine'} au ${formatDay(fin || today)}`;
}

/** The balance-sheet gap, always positive. */
export const sheetGap = (actif: number, passif: number): number => Math.abs(actif - passif);

/** A ledger balance: its side ("Débiteur" from 0 up) and its absolute value. */
export function ledgerBalance(solde: number): {
  side: 'Débiteur' | 'Créditeur';
  amount: number;
} {
  return {
    side: solde >= 0 ? 'Débiteur' : 'Créditeur',
    amount: Math.abs(solde),
  };
}

/** The sub-account number rule the backend applies: digits, starting with its class, 3 to 10 long. */
export function subAccountError(numero: string, classe: number): string | null {
  if (!/^\d{3,10}$/.test(numero)) return 'Le numéro ne contient que des chiffres (3 à 10).';
  if (Number(numero[0]) !== classe) return `Le numéro d'un compte de classe ${classe} commence par ${classe}.`;
  return null;
}

/** The origin badges of derived entries. */
export const SOURCE_LABELS: Record<string, string> = {
  vente: 'Vente',
  retour: 'Retour',
  annulation: 'Annulation',
  conversion: 'Pro-forma convertie',
  versement: 'Versement crédit',
  depense: 'Dépense',
  stock: 'Stock',
  cloture: 'Clôture caisse',
};

/** The backend's own message of a refused request, else the screen's text. */
export function replyMessage(failure: unknown, fallback: string): string {
  const body = failure instanceof ApiError ? (failure.body as { message?: unknown } | null) : null;
  return typeof body?.message === 'string' && body.message ? body.message : fallback;
}
