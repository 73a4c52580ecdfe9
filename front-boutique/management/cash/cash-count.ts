/** One note or coin of the drawer; the 500 note and the 500 coin are counted apart. */
export interface Denomination {
  key: string;
  label: string;
  value: number;
  coin: boolean;
}

export const DENOMINATIONS: readonly Denomination[] = [
  { key: '10000', label: '10 000 FCFA', value: 10000, coin: false },
  { key: '5000', label: '5 000 FCFA', value: 5000, coin: false },
  { key: '2000', label: '2 000 FCFA', value: 2000, coin: false },
  { key: '1000', label: '1 000 FCFA', value: 1000, coin: false },
  { key: '500', label: '500 FCFA (Billet)', value: 500, coin: false },
  { key: 'coin_500', label: '500 FCFA (Pièce)', value: 500, coin: true },
  { key: 'coin_250', label: '250 FCFA (Pièce)', value: 250, coin: true },
  { key: 'coin_200', label: '200 FCFA (Pièce)', value: 200, coin: true },
  { key: 'coin_100', label: '100 FCFA (Pièce)', value: 100, coin: true },
  { key: 'coin_50', label: '50 FCFA (Pièce)', value: 50, coin: true },
  { key: 'coin_25', label: '25 FCFA (Pièce)', value: 25, coin: true },
];

export type Counts = Record<string, number>;

export function emptyCounts(): Counts {
  return Object.fromEntries(DENOMINATIONS.map((d) => [d.key, 0]));
}

/** A typed count: base-10 whole number; a non-number or a negative number is 0 ("2.7" is 2). */
export function parseCount(text: string | number | null | undefined): number {
  const n = parseInt(String(text ?? ''), 10);
  return Number.isNaN(n) || n < 0 ? 0 : n;
}

export function countedTotal(counts: Counts): number {
  return DENOMINATIONS.reduce((sum, d) => sum + (Number(counts[d.key]) || 0) * d.value, 0);
}

/** The recorded counts over the current ones: keys the record lacks keep their value. */
export function withRecorded(current: Counts, recorded: Record<string, unknown> | null | undefined): Counts {
  if (!recorded) return emptyCounts();
  const next = { ...current };
  for (const d of DENOMINATIONS) if (d.key in recorded) next[d.key] = Number(recorded[d.key]) || 0;
  return next;
}

/**
 * "Équilibrer": the largest notes first (the note before the coin of the same value, so the 500
 * coin is never chosen); a remainder under 25 FCFA is not represented.
 */
export function autoFill(expected: number): Counts {
  const counts = emptyCounts();
  let remaining = Math.round(expected);
  if (remaining <= 0) return counts;
  for (const d of DENOMINATIONS) {
    if (d.value > remaining) continue;
    counts[d.key] = Math.floor(remaining / d.value);
    remaining -= counts[d.key] * d.value;
  }
  return counts;
}

/** Flows of the day as the session status gives them. */
export interface CashFlows {
  fond_de_caisse?: number | string | null;
  encaissements_especes?: number | string | null;
  recouvrements_especes?: number | string | null;
  decaissements_especes?: number | string | null;
}

const num = (v: number | string | null | undefined): number => Number(v ?? 0) || 0;

/** Float typed on screen + cash sales + cash repayments − cash expenses; 0 without flows. */
export function soldeTheorique(flows: CashFlows | null | undefined, fondDeCaisse: number | string | null): number {
  if (!flows) return 0;
  return (
    num(fondDeCaisse) +
    num(flows.encaissements_especes) +
    num(flows.recouvrements_especes) -
    num(flows.decaissements_especes)
  );
}
