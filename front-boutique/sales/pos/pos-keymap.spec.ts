import { describe, expect, it, vi } from 'vitest';
import { PosKeyTarget, posShortcut } from './pos-keymap';

function target() {
  const t: Record<keyof PosKeyTarget, ReturnType<typeof vi.fn<() => void>>> = {
    toggleHelp: vi.fn<() => void>(),
    focusSearch: vi.fn<() => void>(),
    toggleCart: vi.fn<() => void>(),
    validateOrOpenCart: vi.fn<() => void>(),
    emptyCart: vi.fn<() => void>(),
    closeTopOverlay: vi.fn<() => void>(),
  };
  return t;
}

describe('posShortcut', () => {
  it.each([
    ['F1', 'toggleHelp', true],
    ['F2', 'focusSearch', true],
    ['F3', 'toggleCart', true],
    ['F4', 'validateOrOpenCart', true],
    ['F8', 'emptyCart', true],
    ['Escape', 'closeTopOverlay', false],
  ] as const)('%s runs %s only (its default action lost: %s)', (key, action, preventDefault) => {
    const t = target();
    const shortcut = posShortcut(key)!;
    shortcut.run(t);
    expect(shortcut.preventDefault).toBe(preventDefault);
    for (const [name, fn] of Object.entries(t)) expect(fn).toHaveBeenCalledTimes(name === action ? 1 : 0);
  });

  it.each(['Enter', 'a', 'F5', 'toString', 'constructor'])('leaves %s to the scanner', (key) => {
    expect(posShortcut(key)).toBeUndefined();
  });
});
