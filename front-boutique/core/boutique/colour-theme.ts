export interface Rgb {
  r: number;
  g: number;
  b: number;
}

/** Reads "#rgb" or "#rrggbb" (spaces and "#" optional); anything else is not a colour. */
export function parseColour(value: string | null | undefined): Rgb | null {
  if (!value) return null;
  let hex = value.trim().replace(/^#/, '').trim();
  if (/^[0-9a-f]{3}$/i.test(hex)) hex = hex.split('').map((c) => c + c).join('');
  if (!/^[0-9a-f]{6}$/i.test(hex)) return null;
  return {
    r: parseInt(hex.slice(0, 2), 16),
    g: parseInt(hex.slice(2, 4), 16),
    b: parseInt(hex.slice(4, 6), 16),
  };
}

function toHex({ r, g, b }: Rgb): string {
  return '#' + [r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('');
}

/** Moves each component toward black (p < 0) or white (p > 0) by |p| % of the distance. */
export function shade(colour: Rgb, percent: number): string {
  const move = (c: number) =>
    Math.round(percent < 0 ? c * (1 + percent / 100) : c + ((255 - c) * percent) / 100);
  return toHex({ r: move(colour.r), g: move(colour.g), b: move(colour.b) });
}

function rgba({ r, g, b }: Rgb, alpha: number): string {
  return `rgba(${r}, ${g}, ${b}, ${alpha.toFixed(2)})`;
}

/** Custom properties derived from the main colour. */
export function accentProperties(main: string): Record<string, string> | null {
  const rgb = parseColour(main);
  if (!rgb) return null;
  return {
    '--kv-accent': main,
    '--kv-accent-hover': shade(rgb, -15),
    '--kv-accent-soft': rgba(rgb, 0.12),
    '--kv-accent-ring': rgba(rgb, 0.3),
    '--kv-primary-50': rgba(rgb, 0.08),
    '--kv-primary-100': rgba(rgb, 0.16),
    '--kv-primary-200': rgba(rgb, 0.25),
    '--kv-primary-300': rgba(rgb, 0.4),
    '--kv-primary-400': shade(rgb, 35),
    '--kv-primary-500': main,
    '--kv-primary-600': shade(rgb, -15),
    '--kv-primary-700': shade(rgb, -28),
    '--kv-primary-800': shade(rgb, -42),
    '--kv-primary-900': shade(rgb, -55),
  };
}

export const THEME_PROPERTIES = [
  ...Object.keys(accentProperties('#000000')!),
  '--kv-secondary',
  '--kv-secondary-soft',
];

/** Sets the boutique colours on the document root; an unreadable main colour leaves the old ones. */
export function applyColourTheme(root: HTMLElement, main: string, secondary?: string | null): void {
  const props = accentProperties(main);
  if (props) Object.entries(props).forEach(([name, value]) => root.style.setProperty(name, value));
  if (secondary) {
    root.style.setProperty('--kv-secondary', secondary);
    const rgb = parseColour(secondary);
    if (rgb) root.style.setProperty('--kv-secondary-soft', rgba(rgb, 0.12));
  }
}

export function clearColourTheme(root: HTMLElement): void {
  THEME_PROPERTIES.forEach((name) => root.style.removeProperty(name));
}
