export const ADJUSTMENT_REASONS: ReadonlyArray<{
  value: string;
  label: string;
}> = [
  {
    value: 'Inventaire périodique',
    label: 'Inventaire périodique (Comptage physique)',
  },
  { value: 'Casse / Avarie', label: 'Casse ou avarie en rayon / réserve' },
  { value: 'Vol / Perte non expliquée', label: 'Vol ou perte non expliquée' },
  { value: 'Périmé / Rebut', label: 'Article périmé ou mis au rebut' },
  {
    value: 'Erreur de saisie initiale',
    label: "Correction d'erreur de saisie antérieure",
  },
  { value: 'Autre motif', label: 'Autre motif de régularisation' },
];

export interface AdjustmentGap {
  /** Counted − theoretical. */
  gap: number;
  /** Gap valued at the purchase price (signed). */
  impact: number;
}

export function adjustmentGap(theoretical: number, counted: number, prixAchat: number): AdjustmentGap {
  const gap = counted - theoretical;
  return { gap, impact: gap * prixAchat };
}

/** Buttons step the count but never take it below 0. */
export const stepCount = (count: number, delta: number): number => Math.max(0, (Number(count) || 0) + delta);
