import { Produit, stockQuantite } from '../../sales/products/product.model';

export const FOOD_UNITS = ['kg', 'g', 'L', 'ml', 'Unité', 'Pack', 'Carton'] as const;

const DAY_MS = 86_400_000;
/** Within this many days of its date an article shows orange on the list. */
const SOON_DAYS = 7;
/** The alert screen lists articles whose date is at most this many days away, and those past it. */
export const ALERT_DAYS = 30;
/** The dashboard's critical card counts articles expiring within this many days. */
export const CRITICAL_DAYS = 3;
/** At or below this stock a perishable article is about to run out (the catalogue's low-stock badge). */
export const LOW_STOCK = 5;

/** The food attributes an article keeps in its `config`. */
export interface FoodConfig {
  date_expiration: string;
  num_lot: string;
  unite_mesure: string;
  temperature_stockage: string;
  est_perissable: boolean;
}

const text = (v: unknown): string => (v === null || v === undefined ? '' : String(v));

/** The article's food attributes, with the form's initial unit and perishable flag when absent. */
export function foodOf(p: Pick<Produit, 'config'>): FoodConfig {
  const c = p.config ?? {};
  return {
    date_expiration: text(c['date_expiration']),
    num_lot: text(c['num_lot']),
    unite_mesure: text(c['unite_mesure']) || 'Unité',
    temperature_stockage: text(c['temperature_stockage']),
    est_perissable:
      c['est_perissable'] === undefined || c['est_perissable'] === null ? true : c['est_perissable'] === true,
  };
}

/** The expiry date as a moment, or null when there is none (or it cannot be read). */
export function expiryTime(p: Pick<Produit, 'config'>): number | null {
  const date = foodOf(p).date_expiration;
  const t = date ? Date.parse(date) : NaN;
  return Number.isFinite(t) ? t : null;
}

export type ExpiryState = 'expired' | 'soon' | 'normal';

/** Expired before now, expiring soon within 7 × 24 hours, otherwise (and without a date) normal. */
export function expiryState(p: Pick<Produit, 'config'>, now: number): ExpiryState {
  const t = expiryTime(p);
  if (t === null) return 'normal';
  if (t < now) return 'expired';
  return t - now < SOON_DAYS * DAY_MS ? 'soon' : 'normal';
}

/** Whole days until the date, rounded up (negative once past). */
export const daysUntil = (t: number, now: number): number => Math.ceil((t - now) / DAY_MS);

/** Articles with a date at most 30 days away (rounded up) or already past, in the order received. */
export function expiryAlerts<T extends Pick<Produit, 'config'>>(list: readonly T[], now: number): T[] {
  return list.filter((p) => {
    const t = expiryTime(p);
    return t !== null && daysUntil(t, now) <= ALERT_DAYS;
  });
}

/** How many articles are past their date, and how many expire within the next three days. */
export function expiryCounts(list: readonly Produit[], now: number): { expired: number; critical: number } {
  let expired = 0;
  let critical = 0;
  for (const p of list) {
    const t = expiryTime(p);
    if (t === null) continue;
    if (t < now) expired++;
    else if (t - now < CRITICAL_DAYS * DAY_MS) critical++;
  }
  return { expired, critical };
}

/** Perishable articles whose stock is at the low-stock mark or below: the fresh shelf about to run out. */
export const runningOutFresh = (list: readonly Produit[]): Produit[] =>
  list.filter((p) => p.config && foodOf(p).est_perissable && stockQuantite(p) <= LOW_STOCK);

/** Nearest date first (the date read from each item's article); items without a date last, in their order. */
export function byNearestExpiry<T>(list: readonly T[], article: (item: T) => Pick<Produit, 'config'>): T[] {
  const key = (item: T) => expiryTime(article(item)) ?? Infinity;
  return [...list].sort((a, b) => key(a) - key(b));
}

const LONG = new Intl.DateTimeFormat('fr-FR', {
  day: '2-digit',
  month: 'long',
  year: 'numeric',
  timeZone: 'UTC',
});
const SHORT = new Intl.DateTimeFormat('fr-FR', {
  day: '2-digit',
  month: 'short',
  year: 'numeric',
  timeZone: 'UTC',
});

/** The expiry day in French ("20 décembre 2026", or "20 déc. 2026" when short); the date names a day, read in UTC. */
export const expiryDay = (t: number, form: 'long' | 'short'): string => (form === 'long' ? LONG : SHORT).format(t);
