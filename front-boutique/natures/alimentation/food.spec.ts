import { Produit } from '../../sales/products/product.model';
import { criticalText, freshText } from './alimentation-dashboard/food-dashboard-texts';
import { byNearestExpiry, expiryAlerts, expiryCounts, expiryState, runningOutFresh } from './food';

const HOUR = 3_600_000;
const DAY = 24 * HOUR;
const NOW = Date.parse('2026-12-16T10:00:00Z');

/** An article whose expiry date lies `offset` milliseconds from NOW (UTC midnight dates are written as instants here). */
const food = (nom: string, offset: number | null, extra: Record<string, unknown> = {}, quantite = 10): Produit => ({
  id: nom.length,
  nom,
  config: {
    ...(offset === null ? {} : { date_expiration: new Date(NOW + offset).toISOString() }),
    ...extra,
  },
  stock: { quantite },
});

describe('food expiry rules', () => {
  it.each([
    ['30 days and 1 hour away (31 after rounding up)', 30 * DAY + HOUR, false],
    ['29 days and 23 hours away', 29 * DAY + 23 * HOUR, true],
    ['exactly 30 days away', 30 * DAY, true],
    ['expired last month', -31 * DAY, true],
    ['without a date', null, false],
  ])('an article %s is listed by the alerts: %s', (_, offset, listed) => {
    expect(expiryAlerts([food('A', offset)], NOW)).toHaveLength(listed ? 1 : 0);
  });

  it.each([
    [-HOUR, 'expired'],
    [6 * DAY, 'soon'],
    [7 * DAY - 1, 'soon'],
    [7 * DAY, 'normal'],
    [null, 'normal'],
  ] as const)('an article whose date is %s ms away is %s', (offset, state) => {
    expect(expiryState(food('A', offset), NOW)).toBe(state);
  });

  it('keeps the alerts in the order received and reads a plain day as that day', () => {
    const list = [food('Loin', 10 * DAY), food('Passé', -2 * DAY), food('Hors délai', 90 * DAY), food('Proche', DAY)];
    expect(expiryAlerts(list, NOW).map((p) => p.nom)).toEqual(['Loin', 'Passé', 'Proche']);
    expect(expiryState({ config: { date_expiration: '2026-12-16' } }, NOW)).toBe('expired');
    expect(expiryState({ config: { date_expiration: '2026-12-17' } }, NOW)).toBe('soon');
  });

  it('orders sale lines by nearest date, undated ones last', () => {
    const list = [food('Sans date', null), food('Loin', 40 * DAY), food('Passé', -DAY), food('Demain', DAY)];
    expect(byNearestExpiry(list, (p) => p).map((p) => p.nom)).toEqual(['Passé', 'Demain', 'Loin', 'Sans date']);
  });
});

describe('food dashboard alerts computed from the catalogue', () => {
  it('counts articles expiring within three days apart from those already expired', () => {
    const list = [food('A', HOUR), food('B', 3 * DAY - HOUR), food('C', 3 * DAY), food('D', -DAY), food('E', null)];
    const counts = expiryCounts(list, NOW);
    expect(counts).toEqual({ expired: 1, critical: 2 });
    expect(criticalText(counts)).toEqual({
      title: '2 Articles expirent dans moins de 3 jours',
      detail: '1 article expiré à retirer',
    });
    expect(criticalText({ expired: 0, critical: 1 }).title).toBe('1 Article expire dans moins de 3 jours');
    expect(criticalText({ expired: 0, critical: 0 })).toEqual({
      title: "Aucun article n'expire dans les 3 jours",
      detail: 'Aucun article expiré en stock',
    });
  });

  it('warns of the fresh shelf running out only for perishable articles at 5 units or fewer', () => {
    const list = [
      food('Lait', DAY, { est_perissable: true }, 3),
      food('Yaourt', DAY, {}, 5),
      food('Riz', DAY, { est_perissable: false }, 1),
      food('Beurre', DAY, { est_perissable: true }, 6),
      { id: 99, nom: 'Sans fiche', stock: { quantite: 0 } },
    ];
    expect(runningOutFresh(list).map((p) => p.nom)).toEqual(['Lait', 'Yaourt']);
    expect(freshText(2).detail).toBe('2 articles périssables à 5 unités ou moins');
    expect(freshText(0).title).toBe('Aucune rupture imminente sur le Rayon Frais');
  });
});
