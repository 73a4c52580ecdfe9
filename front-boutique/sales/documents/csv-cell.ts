/** Characters a spreadsheet reads as the start of a formula when a cell begins with them. */
const FORMULA_START = /^[=+\-@\t\r]/;

/**
 * A text cell of a ";" CSV: quoted, inner quotes doubled, and a leading apostrophe before text a
 * spreadsheet would otherwise run as a formula (the stored text stays as typed; only the file changes).
 */
export function csvText(value: string): string {
  const safe = FORMULA_START.test(value) ? `'${value}` : value;
  return `"${safe.replace(/"/g, '""')}"`;
}
