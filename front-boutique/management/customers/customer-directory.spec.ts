import { describe, expect, it } from 'vitest';
import { filterCustomers, keyFigures, monogram } from './customer-directory';
import { Customer } from './customer.model';

const c = (nom: string, extra: Partial<Customer> = {}): Customer => ({ id: nom.length, nom, ...extra });

describe('customer directory', () => {
  const list = [
    c('Awa Koné', { total_achats: 1000, total_dette: 500, has_overdue: true, tier: 'VIP Or' }),
    c('Moussa', { total_achats: 2000, total_dette: 0, tier: 'VIP Platine', email: 'moussa@x.ml' }),
    c('Sahel BTP', { adresse: 'Zone industrielle', tier: 'Bronze' }),
  ];

  it('sums the key figures, missing numbers counting as 0', () => {
    expect(keyFigures(list)).toEqual({ count: 3, volume: 3000, outstanding: 500, overdue: 1 });
  });

  it.each([
    ['all', '', ['Awa Koné', 'Moussa', 'Sahel BTP']],
    ['debtors', '', ['Awa Koné']],
    ['overdue', '', ['Awa Koné']],
    ['vip', '', ['Awa Koné', 'Moussa']],
    ['all', '  vip ', ['Awa Koné', 'Moussa']],
    ['all', 'INDUSTRIELLE', ['Sahel BTP']],
    ['vip', 'moussa@', ['Moussa']],
  ] as const)('chip %s and search "%s"', (chip, search, names) => {
    expect(filterCustomers(list, chip, search).map((x) => x.nom)).toEqual(names);
  });

  it('makes a two-letter monogram', () => {
    expect([monogram('awa koné'), monogram('Moussa'), monogram('')]).toEqual(['AK', 'MO', '']);
  });
});
