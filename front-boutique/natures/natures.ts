import { ACCESSOIRE_NATURE } from './accessoire/accessoire.nature';
import { ALIMENTATION_NATURE } from './alimentation/alimentation.nature';
import { CARBURANT_NATURE } from './carburant/carburant.nature';
import { LIBRAIRIE_NATURE } from './librairie/librairie.nature';
import { NatureDescriptor } from './nature-descriptor';
import { QUINCAILLERIE_NATURE } from './quincaillerie/quincaillerie.nature';
import { TELEPHONIE_NATURE } from './telephonie/telephonie.nature';
import { VETEMENT_NATURE } from './vetement/vetement.nature';

/**
 * The natures that have screens of their own, in the order the shell tries their route sets.
 * Routes, menus, colours and unit labels read them from here; a nature the owner creates
 * is not listed and uses the default screens.
 */
export const NATURES: readonly NatureDescriptor[] = [
  VETEMENT_NATURE,
  CARBURANT_NATURE,
  ALIMENTATION_NATURE,
  QUINCAILLERIE_NATURE,
  TELEPHONIE_NATURE,
  LIBRAIRIE_NATURE,
  ACCESSOIRE_NATURE,
];

export function natureDescriptor(slug: string | null | undefined): NatureDescriptor | undefined {
  return slug ? NATURES.find((n) => n.slug === slug) : undefined;
}
