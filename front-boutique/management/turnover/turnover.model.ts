/** Replies of the turnover, invoice-archive and stock-movement endpoints. */

export interface FiscalYear {
  annee: number;
  is_active: boolean | number;
}

export interface MonthRow {
  mois_num: number;
  qtv: number;
  ca: number;
  cout_achat?: number;
}

export interface ChiffreReply {
  par_annee?: FiscalYear[];
  annee_actuelle?: number;
  par_mois?: MonthRow[];
  mois_global?: { mois_num: number; ca: number }[];
  annual_stats?: {
    total_ca?: number;
    total_qtv?: number;
    total_benefice?: number;
    total_cout_achat?: number;
    taux_marge?: number;
  };
}

export interface Facturation {
  idFacture: number;
  dateVente: string;
  nomClient: string;
  telClient: string | null;
  quantite: number;
  montant: number;
  statut: string;
}

export interface StockProduct {
  nom?: string | null;
  reference?: string | null;
  image?: string | null;
  categorie?: { nom?: string | null } | null;
  stock?: { prix_vente?: number; prix_achat?: number } | null;
}

export interface GroupLine {
  produit: StockProduct;
  description?: string | null;
  quantite: number;
  prix_vente: number;
  prix_achat: number;
  remise: number;
  surplus: number;
  total: number;
}

export interface GroupRow {
  isGroup: true;
  vente_id: number;
  date: string;
  isReturn: boolean;
  description?: string | null;
  user?: { name?: string | null };
  totalQuantite: number;
  totalRemise: number;
  totalSurplus: number;
  impactNet: number;
  items: GroupLine[];
}

export interface PaymentRow {
  type: 'paiement';
  id: number;
  date_paiement: string;
  vente_id: number;
  vente?: { statut?: string | null; client?: { nom?: string | null } | null };
  mode_paiement: string;
  user?: { name?: string | null };
  montant: number;
}

export interface MovementRow {
  type: 'ajout' | 'retrait';
  id: number;
  created_at: string;
  produit: StockProduct;
  description?: string | null;
  user?: { name?: string | null };
  quantite: number;
  prix_vente: number | null;
  prix_achat: number | null;
  remise: number;
  surplus: number;
  impactNet: number;
  vente_id: number | null;
}

export type InventoryRow = GroupRow | PaymentRow | MovementRow;

export interface InventoryStats {
  totalEntrees: number;
  totalSorties: number;
  valeurAchatEntrante: number;
  valeurVenteSortante: number;
  netMouvement: number;
  recettesCredit: number;
  beneficeTheorique: number;
  totalSurplus: number;
  totalRemise: number;
}

export interface InventoryReply {
  items: InventoryRow[];
  stats: InventoryStats;
  boutique: { id: number; nom: string; adresse: string; telephone: string };
}
