import { attributeSummary, SIZES, toggled } from './clothing';

describe('clothing attributes', () => {
  it.each([
    [{ tailles: ['S', 'M'], couleurs: [] }, 'T: S, M '],
    [{ tailles: ['L'], couleurs: ['Noir', 'Blanc'] }, 'T: L | C: Noir, Blanc'],
    [{ couleurs: ['Bleu'] }, '| C: Bleu'],
    [{ matiere: 'Lin' }, 'N/A'],
    [null, 'N/A'],
  ])('%j reads %j', (config, summary) => {
    expect(attributeSummary(config)).toBe(summary);
  });

  it('toggles a size in the order offered', () => {
    expect(toggled(['XL'], 'S', true, SIZES)).toEqual(['S', 'XL']);
    expect(toggled(['S', 'XL'], 'S', false, SIZES)).toEqual(['XL']);
  });
});
