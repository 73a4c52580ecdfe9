import type { NatureTheme } from '../core/boutique/nature-themes';
import type { ScreenName } from '../core/routing/screens';

/** The four screens every route set has, and the pages only this nature has. */
export interface NatureScreens {
  dashboard: ScreenName;
  sale: ScreenName;
  productList: ScreenName;
  productForm: ScreenName;
  /** Screens only this nature has, placed before the product routes (path → screen). */
  extra?: ReadonlyArray<readonly [string, ScreenName]>;
  /** Product screens only this nature has, readable by whoever reads the product list. */
  extraProduct?: ReadonlyArray<readonly [string, ScreenName]>;
}

/** A menu entry shown among the product entries only in boutiques of this nature. */
export interface NatureMenuEntry {
  label: string;
  icon: string;
  /** Address inside the nature's route set. */
  path: string;
}

/** Everything that sets a business nature apart in the interface, in one place. */
export interface NatureDescriptor {
  slug: string;
  /** Fixed unit label; without one the nature record's own `config.unit_label` decides. */
  unitLabel?: string;
  /** Colours of the drawn product picture; without one the general colours apply. */
  theme?: NatureTheme;
  screens: NatureScreens;
  menu?: readonly NatureMenuEntry[];
}
