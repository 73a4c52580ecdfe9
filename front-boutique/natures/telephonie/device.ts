import { Produit, stockQuantite } from '../../sales/products/product.model';

export const BRANDS = ['Apple', 'Samsung', 'Xiaomi', 'Oppo', 'Vivo', 'Huawei', 'Tecno', 'Infinix', 'Itel', 'Autre'] as const;
export const RAM = ['2GB', '3GB', '4GB', '6GB', '8GB', '12GB', '16GB'] as const;
export const STORAGE = ['16GB', '32GB', '64GB', '128GB', '256GB', '512GB', '1TB'] as const;
export const CONDITIONS = [
  { value: 'Neuf', label: 'Neuf (Scellé)' },
  { value: 'Occasion', label: 'Occasion' },
  { value: 'Refurbished', label: 'Remis à neuf' },
] as const;

/** The device attributes a product keeps in its `config`. */
export interface Device {
  marque: string;
  modele: string;
  imei: string;
  ram: string;
  stockage: string;
  etat: string;
}

const text = (v: unknown): string => (v === null || v === undefined ? '' : String(v));

export function deviceOf(p: Produit): Device {
  const c = p.config ?? {};
  return {
    marque: text(c['marque']),
    modele: text(c['modele']),
    imei: text(c['imei']),
    ram: text(c['ram']),
    stockage: text(c['stockage']),
    etat: text(c['etat']) || 'Neuf',
  };
}

/** Devices whose name, brand or IMEI contains the text, any letter case. */
export function searchDevices(list: readonly Produit[], typed: string): Produit[] {
  const wanted = typed.trim().toLowerCase();
  if (!wanted) return [...list];
  return list.filter((p) => {
    const d = deviceOf(p);
    return [p.nom, d.marque, d.imei].some((v) => v.toLowerCase().includes(wanted));
  });
}

/** Units in stock per condition, as a share of all the units. */
export function conditionShares(list: readonly Produit[]): { label: string; units: number; share: number }[] {
  const units = new Map<string, number>();
  for (const p of list.filter((p) => p.config?.['marque'])) {
    const etat = deviceOf(p).etat;
    units.set(etat, (units.get(etat) ?? 0) + stockQuantite(p));
  }
  const total = [...units.values()].reduce((s, n) => s + n, 0);
  return CONDITIONS.map((c) => ({ label: c.label, units: units.get(c.value) ?? 0, share: total > 0 ? ((units.get(c.value) ?? 0) / total) * 100 : 0 }));
}
