/** What the counter does for its shortcut keys. */
export interface PosKeyTarget {
  toggleHelp(): void;
  focusSearch(): void;
  toggleCart(): void;
  /** Validates the sale when the cart panel is open, opens it otherwise. */
  validateOrOpenCart(): void;
  emptyCart(): void;
  /** Closes the first open of: the shortcut help, the cart panel, the confirmation dialog. */
  closeTopOverlay(): void;
}

interface PosKey {
  run: (target: PosKeyTarget) => void;
  /** The browser's own action of the key (help, search, reload...) must not run. */
  preventDefault: boolean;
}

/** The counter's shortcut keys, the one place they are defined; every other key goes to the scanner. */
export const POS_KEYMAP: Readonly<Record<string, PosKey>> = {
  F1: { run: (t) => t.toggleHelp(), preventDefault: true },
  F2: { run: (t) => t.focusSearch(), preventDefault: true },
  F3: { run: (t) => t.toggleCart(), preventDefault: true },
  F4: { run: (t) => t.validateOrOpenCart(), preventDefault: true },
  F8: { run: (t) => t.emptyCart(), preventDefault: true },
  Escape: { run: (t) => t.closeTopOverlay(), preventDefault: false },
};

/** The shortcut of a key, if it has one. */
export function posShortcut(key: string): PosKey | undefined {
  return Object.hasOwn(POS_KEYMAP, key) ? POS_KEYMAP[key] : undefined;
}
