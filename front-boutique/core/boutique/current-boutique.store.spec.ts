import { TestBed } from '@angular/core/testing';
import { describe, expect, it } from 'vitest';
import { defaultNature } from './boutique.model';
import { CurrentBoutiqueStore } from './current-boutique.store';

describe('CurrentBoutiqueStore', () => {
  const store = () => TestBed.inject(CurrentBoutiqueStore);

  it('starts from the stored choice, ignoring careless "null" writes', () => {
    localStorage.setItem('boutique_id', 'null');
    localStorage.setItem('boutique_nom', 'Ancienne');
    expect(store().selection()).toEqual({ id: null, nom: 'Ancienne' });
  });

  it('drops the record and nature of the boutique left, and keeps them when the same one is chosen again', () => {
    const s = store();
    s.select(3, 'Station');
    s.show({ id: 3, nom: 'Station' }, defaultNature());
    s.select('3', null);
    expect(s.nature()?.slug).toBe('default');
    // Chosen again by id alone: the name comes from the loaded record.
    expect(s.nom()).toBe('Station');
    s.select(4, 'Quartier');
    expect([s.record(), s.nature()]).toEqual([null, null]);
    expect([localStorage.getItem('boutique_id'), localStorage.getItem('boutique_nom')]).toEqual(['4', 'Quartier']);
  });

  it('names the chosen boutique from its record when the choice came without a name', () => {
    const s = store();
    s.select(5, '  ');
    expect(localStorage.getItem('boutique_nom')).toBeNull();
    s.show({ id: 5, nom: 'Boutique Centre' }, null);
    expect(s.nom()).toBe('Boutique Centre');
    expect(localStorage.getItem('boutique_nom')).toBe('Boutique Centre');
  });
});
