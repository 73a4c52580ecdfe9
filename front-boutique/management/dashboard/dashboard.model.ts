/** Figures of a day, a month or a year (first element of the period reply). */
export interface PeriodFigures {
  nombre: number;
  total: number;
  chart_labels: string[];
  chart_montant: number[];
  chart_nombre: number[];
}

export interface TopProduit {
  produit: { id?: number; nom: string; image?: string | null };
  total_quantite: number;
  prix_unitaire: number;
}

export interface RecentLine {
  id: number;
  /** `config`: the nature's attributes (a book's ISBN, a food's expiry date). */
  produit: { nom: string; image?: string | null; categorie?: { nom?: string | null } | null; config?: Record<string, unknown> | null };
  prix_unitaire: number;
  quantite: number;
}

export interface Summary {
  produit_count: number;
  categorie_count: number;
  total_stock: number;
  annee_active: number | null;
}

export interface BoutiqueStats {
  boutique: { id: number; nom: string; adresse: string | null };
  stats: {
    sales_count: number;
    total_revenue: number;
    users_count: number;
    top_products: { produit: { nom: string | null }; total_qty: number; total_amount: number }[];
  };
}

export interface AnneeVente {
  id: number;
  annee: number;
  is_active: boolean;
  created_at: string;
}
