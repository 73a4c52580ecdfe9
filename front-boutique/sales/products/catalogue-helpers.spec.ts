import { describe, expect, it } from 'vitest';
import { availabilityCopyText } from './availability/availability';
import { adjustmentGap, stepCount } from './stock-adjustment/stock-adjustment';

describe('stock adjustment', () => {
  it('values a deficit at the purchase price', () => {
    expect(adjustmentGap(12, 9, 1000)).toEqual({ gap: -3, impact: -3000 });
    expect(adjustmentGap(4, 6, 250)).toEqual({ gap: 2, impact: 500 });
  });

  it('never steps the count below 0', () => {
    expect(stepCount(4, -10)).toBe(0);
    expect(stepCount(4, 5)).toBe(9);
  });
});

describe('availability copy text', () => {
  it('writes seven lines with the price grouped the French way, or "Non précisé"', () => {
    const filiale = {
      boutique_id: 2,
      nom: 'Boutique Plateau',
      adresse: 'Rue 12',
      telephone: '770000000',
      quantite: 8,
      en_stock: true,
    };
    const lines = availabilityCopyText('Riz', {
      ...filiale,
      prix_vente: 12500,
    }).split('\n');
    expect(lines).toHaveLength(7);
    expect(lines[1]).toBe('Produit : Riz');
    expect(lines[6].replace(/\s/g, ' ')).toBe('Prix unitaire : 12 500 F');
    expect(availabilityCopyText(undefined, filiale).split('\n')).toEqual(
      expect.arrayContaining(['Produit : Article', 'Prix unitaire : Non précisé']),
    );
  });
});
