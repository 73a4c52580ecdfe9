const DISPLAY = new Intl.NumberFormat('en-US', { maximumFractionDigits: 3 });
const FRENCH = new Intl.NumberFormat('fr-FR', { maximumFractionDigits: 3 });

function asNumber(value: number | string | null | undefined): number {
  const n = typeof value === 'number' ? value : Number(value ?? 0);
  return Number.isFinite(n) ? n : 0;
}

/** Display format of screens: 12500 → "12,500", 3.14159 → "3.142". */
export function formatDisplayNumber(value: number | string | null | undefined): string {
  return DISPLAY.format(asNumber(value));
}

/** French grouping for texts built in code (messages, clipboard): 15000 → "15 000". */
export function formatFrench(value: number | string | null | undefined): string {
  return FRENCH.format(asNumber(value));
}
