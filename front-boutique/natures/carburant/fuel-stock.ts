import { Produit, stockQuantite } from '../../sales/products/product.model';
import { fuelOf, isFuelProduct, LOW_TANK } from './fuel';

/** The liquid stock of one fuel type across its tanks. */
export interface FuelLevel {
  type: string;
  litres: number;
  capacity: number;
  /** Percent of the tanks' capacity, 0 when no capacity is known. */
  level: number;
  low: boolean;
}

/** Levels per fuel type, in the order the types first appear. */
export function fuelLevels(products: readonly Produit[]): FuelLevel[] {
  const byType = new Map<string, { litres: number; capacity: number }>();
  for (const p of products.filter(isFuelProduct)) {
    const f = fuelOf(p);
    const sum = byType.get(f.type_carburant) ?? { litres: 0, capacity: 0 };
    sum.litres += stockQuantite(p);
    sum.capacity += f.capacite_cuve;
    byType.set(f.type_carburant, sum);
  }
  return [...byType].map(([type, { litres, capacity }]) => {
    const level = capacity > 0 ? (litres / capacity) * 100 : 0;
    return { type, litres, capacity, level, low: level < LOW_TANK };
  });
}
