/** Stock of a product in the current boutique; a missing stock counts as 0 units. */
export interface Stock {
  id?: number;
  produit_id?: number;
  boutique_id?: number;
  quantite?: number | null;
  prix_vente?: number | null;
  prix_achat?: number | null;
  date_reapprovisionnement?: string | null;
  description?: string | null;
  updated_at?: string | null;
}

export interface Categorie {
  id: number;
  nom: string;
  description?: string | null;
  boutique_id?: number | null;
  created_at?: string | null;
  updated_at?: string | null;
  deleted_at?: string | null;
  is_offline?: boolean;
}

export interface Mouvement {
  date?: string | null;
  created_at?: string | null;
  type: string;
  /** Units moved, always positive; `sens` tells in from out. */
  quantite: number;
  sens?: 'entree' | 'sortie';
  user?: { name?: string } | null;
  description?: string | null;
}

export interface Produit {
  id: number;
  nom: string;
  reference?: string | null;
  code_barre?: string | null;
  description?: string | null;
  image?: string | null;
  categorie_id?: number | null;
  categorie?: { id?: number; nom?: string } | null;
  prix_vente?: number | null;
  prix_detail?: number | null;
  prix_master?: number | null;
  prix_achat?: number | null;
  quantite?: number | null;
  config?: Record<string, unknown> | null;
  stock?: Stock | null;
  inventaires?: Mouvement[];
  is_offline?: boolean;
  offline_id?: string;
  boutique_id?: number | null;
  created_at?: string | null;
  updated_at?: string | null;
}

export interface TopVente {
  produit: {
    id: number;
    nom: string;
    image?: string | null;
    description?: string | null;
  };
  total_quantite: number;
  prix_unitaire: number;
}

const firstNumber = (...values: unknown[]): number => {
  for (const v of values) {
    if (v === null || v === undefined || v === '') continue;
    const n = Number(v);
    if (Number.isFinite(n)) return n;
  }
  return 0;
};

export const stockQuantite = (p: Produit): number => firstNumber(p.stock?.quantite);
export const prixAchatOf = (p: Produit): number => firstNumber(p.stock?.prix_achat, p.prix_achat);
export const prixVenteOf = (p: Produit): number => firstNumber(p.stock?.prix_vente, p.prix_detail, p.prix_vente);
export const categorieNom = (p: Produit): string => p.categorie?.nom || 'Général';
export const referenceOf = (p: Produit): string => p.reference || `#PROD-${p.id}`;

/** Name, reference or category containing the (lower-case) text. */
export function matchesSearch(p: Produit, text: string): boolean {
  return (
    (p.nom ?? '').toLowerCase().includes(text) ||
    (p.reference ?? '').toLowerCase().includes(text) ||
    (p.categorie?.nom ?? '').toLowerCase().includes(text)
  );
}
