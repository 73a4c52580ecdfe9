const pad = (n: number): string => String(n).padStart(2, '0');

/**
 * A day as screens show it, dd/MM/yyyy: a timestamp in the screen's time zone (as the date pipe
 * shows it), a bare YYYY-MM-DD as that very day; empty when there is nothing readable.
 */
export function formatDay(value: string | null | undefined): string {
  if (!value) return '';
  const bare = /^(\d{4})-(\d{2})-(\d{2})$/.exec(value);
  if (bare) return `${bare[3]}/${bare[2]}/${bare[1]}`;
  const at = new Date(value);
  return Number.isNaN(at.getTime()) ? '' : `${pad(at.getDate())}/${pad(at.getMonth() + 1)}/${at.getFullYear()}`;
}
