/** Colours of a nature, used for the drawn product image and as the default secondary colour. */
export interface NatureTheme {
  light: string;
  dark: string;
  bgTop: string;
  bgBottom: string;
  shadow: string;
  accent: string;
  sparkle: string;
}

const THEMES: Record<string, NatureTheme> = {
  quincaillerie: { light: '#f59e0b', dark: '#d97706', bgTop: '#fffbeb', bgBottom: '#fef3c7', shadow: '#b45309', accent: '#f97316', sparkle: '#f59e0b' },
  vetement: { light: '#ec4899', dark: '#be185d', bgTop: '#fdf2f8', bgBottom: '#fce7f3', shadow: '#9d174d', accent: '#a855f7', sparkle: '#ec4899' },
  alimentation: { light: '#10b981', dark: '#047857', bgTop: '#ecfdf5', bgBottom: '#d1fae5', shadow: '#065f46', accent: '#f59e0b', sparkle: '#10b981' },
  telephonie: { light: '#7f4bfe', dark: '#5a28e0', bgTop: '#f4f0ff', bgBottom: '#ebe3ff', shadow: '#4a21b8', accent: '#06b6d4', sparkle: '#7f4bfe' },
  carburant: { light: '#f97316', dark: '#c2410c', bgTop: '#fff7ed', bgBottom: '#ffedd5', shadow: '#9a3412', accent: '#ef4444', sparkle: '#f97316' },
  librairie: { light: '#0ea5e9', dark: '#0369a1', bgTop: '#f0f9ff', bgBottom: '#e0f2fe', shadow: '#075985', accent: '#7f4bfe', sparkle: '#0ea5e9' },
};

const GENERAL_THEME: NatureTheme = {
  light: '#7f4bfe',
  dark: '#6b3afd',
  bgTop: '#f8fafc',
  bgBottom: '#f1f5f9',
  shadow: '#5a28e0',
  accent: '#8b5cf6',
  sparkle: '#7f4bfe',
};

export function natureTheme(slug: string | null | undefined): NatureTheme {
  return (slug && THEMES[slug]) || GENERAL_THEME;
}
