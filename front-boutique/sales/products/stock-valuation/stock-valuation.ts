export interface StockValuation {
  total_quantite_physique: number;
  total_articles_distincts: number;
  total_valeur_achat: number;
  total_valeur_vente: number;
  marge_brute_potentielle: number;
  taux_marge_moyen: number;
  articles_en_rupture: number;
  articles_stock_faible: number;
  categories: Array<{
    nom: string;
    quantite_totale: number;
    articles_count: number;
    valeur_vente: number;
    valeur_achat: number;
  }>;
}
