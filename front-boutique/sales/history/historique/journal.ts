import { SaleRecord, isProforma } from '../sale.model';

export type StatusFilter = '' | 'payee' | 'credit' | 'proforma';

export interface JournalFilters {
  search: string;
  /** yyyy-MM-dd, or empty for no bound */
  from: string;
  to: string;
  statut: StatusFilter;
  /** a year, or empty */
  year: string;
}

/** Today as yyyy-MM-dd in UTC, the journal's first period. */
export const todayUtc = (now = new Date()): string => now.toISOString().slice(0, 10);

/** The sale's time: its sale date, else its recording time. */
export function saleTime(s: SaleRecord): number {
  const t = Date.parse(s.date_vente ?? s.created_at ?? '');
  return Number.isNaN(t) ? NaN : t;
}

/** Local start (or end, 23:59:59.999) of a yyyy-MM-dd day. */
function dayBound(day: string, end: boolean): number {
  const [y, m, d] = day.split('-').map(Number);
  return end ? new Date(y, m - 1, d, 23, 59, 59, 999).getTime() : new Date(y, m - 1, d).getTime();
}

function matchesText(s: SaleRecord, text: string): boolean {
  if (!text) return true;
  return (
    String(s.id).toLowerCase().includes(text) ||
    (s.client_nom ?? '').toLowerCase().includes(text) ||
    (s.user?.name ?? '').toLowerCase().includes(text) ||
    (s.detail_ventes ?? []).some((l) => (l.produit?.nom ?? '').toLowerCase().includes(text))
  );
}

/** Text, then period, then status, then year: the journal's filters in order. */
export function filterJournal(list: readonly SaleRecord[], f: JournalFilters): SaleRecord[] {
  const text = f.search.trim().toLowerCase();
  const from = f.from ? dayBound(f.from, false) : -Infinity;
  const to = f.to ? dayBound(f.to, true) : Infinity;
  return list.filter((s) => {
    if (!matchesText(s, text)) return false;
    const t = saleTime(s);
    // A sale still queued offline is shown whatever its date: it is not in the backend yet.
    if (!s.is_offline && (Number.isNaN(t) || t < from || t > to)) return false;
    if (f.statut && s.statut !== f.statut) return false;
    if (f.year && !s.is_offline && new Date(t).getFullYear() !== Number(f.year)) return false;
    return true;
  });
}

/** The years of the loaded sales, newest first. */
export function yearsOf(list: readonly SaleRecord[]): number[] {
  const years = new Set<number>();
  for (const s of list) {
    const t = saleTime(s);
    if (!Number.isNaN(t)) years.add(new Date(t).getFullYear());
  }
  return [...years].sort((a, b) => b - a);
}

/** " #0042": the id on at least four digits. */
export const journalNumber = (id: number | string): string => `#${String(id).padStart(4, '0')}`;

/** Return and cancellation apply to recorded sales that still count: not proformas, not cancelled, not still offline. */
export function isCorrectable(s: SaleRecord): boolean {
  return !s.is_offline && typeof s.id === 'number' && !isProforma(s) && s.statut !== 'annulee';
}

/** Sum of unit price × quantity over the lines. */
export const grossOf = (s: SaleRecord): number =>
  (s.detail_ventes ?? []).reduce((sum, l) => sum + Number(l.prix_unitaire || 0) * Number(l.quantite || 0), 0);

const FR_DAY = new Intl.DateTimeFormat('fr-FR', { day: '2-digit', month: 'short', year: 'numeric' });
const FR_FULL = new Intl.DateTimeFormat('fr-FR', { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric', hour: '2-digit', minute: '2-digit' });

/** "05 mars 2026": the journal writes dates the French way. */
export function frenchDay(iso: string | null | undefined): string {
  const t = Date.parse(iso ?? '');
  return Number.isNaN(t) ? '' : FR_DAY.format(t);
}

/** "jeudi 5 mars 2026 à 14:07" */
export function frenchFullDate(iso: string | null | undefined): string {
  const t = Date.parse(iso ?? '');
  return Number.isNaN(t) ? '' : FR_FULL.format(t);
}

const FR_LONG_DAY = new Intl.DateTimeFormat('fr-FR', { day: '2-digit', month: 'long', year: 'numeric' });

/** "05 mars 2026" with the month written out. */
export function frenchLongDay(iso: string | null | undefined): string {
  const t = Date.parse(iso ?? '');
  return Number.isNaN(t) ? '' : FR_LONG_DAY.format(t);
}
