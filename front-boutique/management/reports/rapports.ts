import { formatFrench } from '../../core/format/display-number';
import { Rapport } from './rapport.model';

/** At most five page numbers around the current page: page 11 of 12 gives 8 to 12, page 2 gives 1 to 5. */
export function pageWindow(current: number, last: number): number[] {
  let start = Math.max(1, current - 2);
  const end = Math.min(last, start + 4);
  if (end - start < 4) start = Math.max(1, end - 4);
  return Array.from({ length: end - start + 1 }, (_, i) => start + i);
}

/** "mercredi 16 décembre 2026". */
export function longDate(iso: string): string {
  const date = new Date(`${String(iso).slice(0, 10)}T00:00:00`);
  return Number.isNaN(date.getTime())
    ? iso
    : date
        .toLocaleDateString('fr-FR', { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' })
        .toLowerCase();
}

/** An amount with French grouping and the boutique's currency ("FCFA" when it has none). */
export function money(value: number | null | undefined, rapport: Rapport): string {
  return `${formatFrench(value ?? 0)} ${rapport.boutique?.devise || 'FCFA'}`;
}

/** Closed once the register was closed, or when a counted cash is present. */
export function isClosedReport(rapport: Rapport): boolean {
  return (
    rapport.statut_cloture === 'cloture' ||
    (rapport.total_especes_physique !== undefined && rapport.total_especes_physique !== null)
  );
}

/** The quick search over the loaded page: the date or the boutique name contains the text. */
export function matchesSearch(rapport: Rapport, text: string): boolean {
  const t = text.trim().toLowerCase();
  if (!t) return true;
  return (
    String(rapport.date ?? '')
      .toLowerCase()
      .includes(t) || (rapport.boutique?.nom ?? '').toLowerCase().includes(t)
  );
}
