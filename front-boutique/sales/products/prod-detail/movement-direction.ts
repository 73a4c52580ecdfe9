import { Mouvement } from '../product.model';

/**
 * Whether a movement took units out of stock. Adjustments, restores and transfers go either way,
 * so `sens` decides; replies without it (older backends, offline copies) only know sales as outgoing.
 */
export function isOutgoing(movement: Pick<Mouvement, 'type' | 'sens'>): boolean {
  return movement.sens ? movement.sens === 'sortie' : movement.type === 'vente';
}
