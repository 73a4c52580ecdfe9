export type SearchFilter = 'all' | 'produits' | 'clients' | 'factures';

export interface Filiale {
  boutique_id: number;
  nom: string;
  adresse?: string | null;
  telephone?: string | null;
  quantite: number;
  prix_vente?: number | null;
}

export interface ProduitResult {
  id: number;
  nom: string;
  reference?: string | null;
  categorie_nom?: string | null;
  prix_detail?: number | null;
  stock_status: 'disponible' | 'faible' | 'rupture';
  stock_restant: number;
  filiales_disponibles?: Filiale[];
  total_stock_filiales?: number;
}

export interface ClientResult {
  id: number;
  nom: string;
  telephone?: string | null;
  adresse?: string | null;
  has_credit?: boolean;
  total_dette?: number;
  count_credits?: number;
}

export interface FactureResult {
  id: number;
  numero: string;
  client_nom?: string | null;
  date?: string | null;
  montant_total: number;
  statut: 'credit' | 'paye';
  montant_restant?: number;
}

export interface SearchReply {
  mode?: string;
  query?: string;
  produits: ProduitResult[];
  clients: ClientResult[];
  factures: FactureResult[];
  total_count: number;
}

export type SearchResult =
  | { kind: 'produit'; item: ProduitResult }
  | { kind: 'client'; item: ClientResult }
  | { kind: 'facture'; item: FactureResult };

export const EMPTY_REPLY: SearchReply = { produits: [], clients: [], factures: [], total_count: 0 };
