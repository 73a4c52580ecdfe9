import { splitUnits } from './nature-management.component';

describe('splitUnits', () => {
  it.each([
    ['unité', ['unité']],
    ['unité, pièce ,mètre', ['unité', 'pièce', 'mètre']],
    ['kg,,sac', ['kg', '', 'sac']],
  ])('%j → %j', (text, units) => {
    expect(splitUnits(text)).toEqual(units);
  });
});
