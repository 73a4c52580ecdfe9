import { describe, expect, it } from 'vitest';
import { Nature } from '../../core/boutique/boutique.model';
import { BOUTIQUE_DEFAULTS, boutiqueFormOf, cfa, defaultNatureId, emptyBoutiqueForm, previewMonogram } from './boutique-form';

const natures: Nature[] = [
  { id: 4, name: 'Station-Service', slug: 'carburant' },
  { id: 9, name: 'Commerce Général', slug: 'default' },
];

describe('boutique form', () => {
  it('writes network amounts rounded, grouped by three with spaces, in F CFA', () => {
    expect(cfa(1234567.4)).toBe('1 234 567 F CFA');
    expect(cfa(999.5)).toBe('1 000 F CFA');
    expect(cfa(null)).toBe('0 F CFA');
  });

  it('chooses the default nature, else the first', () => {
    expect(defaultNatureId(natures)).toBe(9);
    expect(defaultNatureId(natures.slice(0, 1))).toBe(4);
    expect(defaultNatureId([])).toBeNull();
    expect(emptyBoutiqueForm(natures)).toMatchObject({ nom: '', nature_id: 9, ...BOUTIQUE_DEFAULTS });
  });

  it('fills an edited boutique, empty fields taking their defaults and the nature from nature_id or nature', () => {
    const form = boutiqueFormOf({ id: 3, nom: 'Korvel Mode', footer_facture: '', devise: null, nature: natures[0] }, natures);
    expect(form).toMatchObject({ nom: 'Korvel Mode', nature_id: 4, footer_facture: BOUTIQUE_DEFAULTS.footer_facture, devise: 'FCFA' });
    expect(boutiqueFormOf({ id: 3, nom: 'X', nature_id: 9, nature: natures[0] }, natures).nature_id).toBe(9);
  });

  it('previews a two-letter monogram, BTQ without a name', () => {
    expect([previewMonogram('korvel mode'), previewMonogram('  ')]).toEqual(['KO', 'BTQ']);
  });
});
