export interface Partner {
  id: number;
  nom: string;
  adresse?: string | null;
  telephone?: string | null;
}

export interface TransferLine {
  produit_id: number;
  produit?: { nom?: string | null; reference?: string | null } | null;
  quantite: number;
  prix_achat: number;
  prix_vente: number;
}

export interface Transfer {
  id: number;
  numero_transfert: string;
  date_transfert: string;
  direction: 'sortant' | 'entrant';
  boutique_source?: Partner | null;
  boutique_dest?: Partner | null;
  total_articles?: number | null;
  total_quantite: number;
  valeur_totale: number;
  auteur?: { name?: string | null } | null;
  note?: string | null;
  details?: TransferLine[];
}
