import { FiscalYear, GroupLine, InventoryRow, MonthRow, MovementRow } from './turnover.model';

export const MONTHS = [
  'Janvier',
  'Février',
  'Mars',
  'Avril',
  'Mai',
  'Juin',
  'Juillet',
  'Août',
  'Septembre',
  'Octobre',
  'Novembre',
  'Décembre',
] as const;

export const QUARTERS = ['Jan - Mar', 'Avr - Juin', 'Juil - Sep', 'Oct - Déc'] as const;

export type FilterType = 'annee' | 'mois' | 'trimestre' | 'dates';

export const monthName = (n: number): string => MONTHS[n - 1] ?? 'Inconnu';

/** The first and last day of year Y. */
export const yearBounds = (year: number): { min: string; max: string } => ({
  min: `${year}-01-01`,
  max: `${year}-12-31`,
});

/** A date kept when it lies in the year, else the year's bound. */
export function clampToYear(date: string, year: number, bound: 'min' | 'max'): string {
  return date && date.startsWith(`${year}-`) ? date : yearBounds(year)[bound];
}

/** Quarter Q of year Y: Q1 Jan–Mar … Q4 Oct–Dec (31 days for Q1 and Q4, 30 for Q2 and Q3). */
export function quarterDates(year: number, quarter: number): { debut: string; fin: string } {
  const first = String(3 * (quarter - 1) + 1).padStart(2, '0');
  const last = String(3 * quarter).padStart(2, '0');
  const day = quarter === 1 || quarter === 4 ? 31 : 30;
  return { debut: `${year}-${first}-01`, fin: `${year}-${last}-${day}` };
}

export interface TurnoverState {
  annee: number;
  filtreType: FilterType;
  mois: number;
  dateDebut: string;
  dateFin: string;
}

/** The /chiffre query: always the year; the month in month mode; both dates in quarter and range modes. */
export function chiffreQuery(s: TurnoverState): Record<string, string | number> {
  const query: Record<string, string | number> = { annee: s.annee };
  if (s.filtreType === 'mois') query['mois'] = s.mois;
  if ((s.filtreType === 'trimestre' || s.filtreType === 'dates') && s.dateDebut && s.dateFin) {
    query['date_debut'] = s.dateDebut;
    query['date_fin'] = s.dateFin;
  }
  return query;
}

/** A month row's cost, profit and margin rate (one decimal, "0.0" without turnover). */
export function rowMargin(row: MonthRow): {
  cost: number;
  profit: number;
  rate: string;
} {
  const cost = row.cout_achat ?? 0;
  const profit = row.ca - cost;
  return {
    cost,
    profit,
    rate: row.ca > 0 ? ((profit / row.ca) * 100).toFixed(1) : '0.0',
  };
}

/** Twelve monthly values from the chart points (or the table rows when there are none). */
export function chartValues(points: readonly { mois_num: number; ca: number }[]): number[] {
  const values = new Array<number>(12).fill(0);
  for (const p of points) if (p.mois_num >= 1 && p.mois_num <= 12) values[p.mois_num - 1] = p.ca;
  return values;
}

export const isActiveYear = (y: FiscalYear): boolean => y.is_active === true || y.is_active === 1;

/** A row's date: the first present of the given fields. */
function rowDate(row: InventoryRow, order: readonly string[]): number {
  const r = row as unknown as Record<string, unknown>;
  for (const key of order) {
    if (r[key]) {
      const t = new Date(String(r[key])).getTime();
      return Number.isNaN(t) ? NaN : t;
    }
  }
  return NaN;
}

/** Newest first by the first present of `created_at`, `date_paiement`, `date`; unreadable dates keep their place. */
export function sortRows(rows: readonly InventoryRow[]): InventoryRow[] {
  const order = ['created_at', 'date_paiement', 'date'];
  return [...rows].sort((a, b) => {
    const ta = rowDate(a, order);
    const tb = rowDate(b, order);
    return Number.isNaN(ta) || Number.isNaN(tb) ? 0 : tb - ta;
  });
}

/** The flow choice and the search over product name, description, reference, user and sale id. */
export function filterRows(
  rows: readonly InventoryRow[],
  flow: 'all' | 'ajout' | 'retrait',
  search: string,
): InventoryRow[] {
  const text = search.trim().toLowerCase();
  return sortRows(
    rows.filter((row) => {
      if (flow !== 'all' && (row as MovementRow).type !== flow) return false;
      if (!text) return true;
      const r = row as Partial<MovementRow> & { items?: GroupLine[] };
      const fields = [
        r.produit?.nom,
        r.description,
        r.produit?.reference,
        r.user?.name,
        ...(r.items ?? []).map((l) => l.produit?.nom),
      ];
      return fields.some((f) => (f ?? '').toLowerCase().includes(text)) || String(r.vente_id ?? '').includes(text);
    }),
  );
}

/** A single movement's unit value: its sale price, else its purchase price, else the product's stock price for its direction. */
export function unitValue(row: MovementRow): number {
  return (
    row.prix_vente ||
    row.prix_achat ||
    (row.type === 'retrait' ? row.produit.stock?.prix_vente : row.produit.stock?.prix_achat) ||
    0
  );
}

/** A grouped line's margin: quantity × (sale − purchase), each price from the line or else the product's stock. */
export function lineMargin(line: GroupLine): number {
  const sale = line.prix_vente || line.produit.stock?.prix_vente || 0;
  const cost = line.prix_achat || line.produit.stock?.prix_achat || 0;
  return line.quantite * (sale - cost);
}

/** "MOV-0042": a prefix and an id on at least four digits. */
export const reference = (prefix: string, id: number | null | undefined): string =>
  `${prefix}-${String(id ?? 0).padStart(4, '0')}`;

/** "14 Février 2026": the day, the French month name and the year of a timestamp. */
export function longDay(value: string): string {
  const at = new Date(value.replace(' ', 'T'));
  return Number.isNaN(at.getTime()) ? '' : `${at.getDate()} ${MONTHS[at.getMonth()]} ${at.getFullYear()}`;
}
