import { natureDescriptor } from '../../natures/natures';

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
  return natureDescriptor(slug)?.theme ?? GENERAL_THEME;
}
