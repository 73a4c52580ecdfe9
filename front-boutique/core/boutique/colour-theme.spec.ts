import { accentProperties, applyColourTheme, clearColourTheme, parseColour, shade } from './colour-theme';

describe('colour theme', () => {
  it.each([
    ['#6b3afd', { r: 107, g: 58, b: 253 }],
    [' #ABC ', { r: 170, g: 187, b: 204 }],
    ['6b3afd', { r: 107, g: 58, b: 253 }],
    ['#12345', null],
    ['rouge', null],
    ['', null],
  ])('parses %j', (text, expected) => {
    expect(parseColour(text)).toEqual(expected);
  });

  it.each([
    [-15, '#5b31d7'],
    [35, '#9f7ffe'],
    [0, '#6b3afd'],
    [-100, '#000000'],
    [100, '#ffffff'],
  ])('shades #6b3afd by %i', (percent, expected) => {
    expect(shade(parseColour('#6b3afd')!, percent)).toBe(expected);
  });

  it('derives the accent properties from the main colour', () => {
    const props = accentProperties('#abc')!;
    expect(props['--kv-accent']).toBe('#abc');
    expect(props['--kv-accent-soft']).toBe('rgba(170, 187, 204, 0.12)');
    expect(props['--kv-accent-ring']).toBe('rgba(170, 187, 204, 0.30)');
    expect(props['--kv-primary-600']).toBe(props['--kv-accent-hover']);
  });

  it('keeps the main colours when the new one does not parse, but still sets the secondary', () => {
    const root = document.createElement('div');
    applyColourTheme(root, '#6b3afd', '#ec4899');
    applyColourTheme(root, 'pas-une-couleur', '#10b981');
    expect(root.style.getPropertyValue('--kv-accent')).toBe('#6b3afd');
    expect(root.style.getPropertyValue('--kv-secondary')).toBe('#10b981');
    expect(root.style.getPropertyValue('--kv-secondary-soft')).toBe('rgba(16, 185, 129, 0.12)');
    clearColourTheme(root);
    expect(root.style.getPropertyValue('--kv-accent')).toBe('');
    expect(root.style.getPropertyValue('--kv-secondary')).toBe('');
  });
});
