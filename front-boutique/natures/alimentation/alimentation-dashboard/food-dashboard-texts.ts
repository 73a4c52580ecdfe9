import { CRITICAL_DAYS, LOW_STOCK } from '../food';

/** The critical card: how many articles expire within three days, and how many are already past. */
export function criticalText(counts: { expired: number; critical: number }): {
  title: string;
  detail: string;
} {
  const n = counts.critical;
  const title =
    n === 0
      ? `Aucun article n'expire dans les ${CRITICAL_DAYS} jours`
      : `${n} ${n === 1 ? 'Article expire' : 'Articles expirent'} dans moins de ${CRITICAL_DAYS} jours`;
  const e = counts.expired;
  const detail =
    e === 0 ? 'Aucun article expiré en stock' : `${e} article${e === 1 ? ' expiré' : 's expirés'} à retirer`;
  return { title, detail };
}

/** The attention card: perishable articles at the low-stock mark or below. */
export function freshText(n: number): { title: string; detail: string } {
  return n === 0
    ? {
        title: 'Aucune rupture imminente sur le Rayon Frais',
        detail: `Tous les périssables au-dessus de ${LOW_STOCK} unités`,
      }
    : {
        title: 'Rupture imminente sur le Rayon Frais',
        detail: `${n} article${n === 1 ? ' périssable' : 's périssables'} à ${LOW_STOCK} unités ou moins`,
      };
}
