export const SIZES = ['XS', 'S', 'M', 'L', 'XL', 'XXL', '38', '40', '42', '44'] as const;
export const COLOURS = [
  { name: 'Noir', swatch: '#000' },
  { name: 'Blanc', swatch: '#eee' },
  { name: 'Bleu', swatch: '#3b82f6' },
  { name: 'Rouge', swatch: '#ef4444' },
  { name: 'Vert', swatch: '#10b981' },
  { name: 'Gris', swatch: '#94abc9' },
  { name: 'Beige', swatch: '#d2b48c' },
] as const;
export const LOTS = [
  { metres: 1, label: '1 Mètre' },
  { metres: 2, label: '2 Mètres' },
  { metres: 3, label: '3 Mètres' },
  { metres: 6, label: '6 Mètres (Complet)' },
  { metres: 12, label: '12 Mètres (Double)' },
] as const;

const list = (v: unknown): string[] => (Array.isArray(v) ? v.map(String) : []);

export const sizesOf = (config: Record<string, unknown> | null | undefined): string[] => list(config?.['tailles']);
export const coloursOf = (config: Record<string, unknown> | null | undefined): string[] => list(config?.['couleurs']);

/** "T: S, M " then "| C: Noir, Blanc"; "N/A" without sizes nor colours. */
export function attributeSummary(config: Record<string, unknown> | null | undefined): string {
  const sizes = sizesOf(config);
  const colours = coloursOf(config);
  if (!config || (!sizes.length && !colours.length)) return 'N/A';
  return (sizes.length ? `T: ${sizes.join(', ')} ` : '') + (colours.length ? `| C: ${colours.join(', ')}` : '');
}

/** Adds the value when checked, removes it otherwise, keeping the order of the choices offered. */
export function toggled(values: readonly string[], value: string, checked: boolean, order: readonly string[]): string[] {
  const next = new Set(values);
  if (checked) next.add(value);
  else next.delete(value);
  return order.filter((v) => next.has(v));
}
