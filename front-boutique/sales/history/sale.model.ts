/** A sale line as the journal and the sale dossier read it. */
export interface SaleLine {
  id?: number;
  produit_id: number;
  produit?: { id?: number; nom?: string; reference?: string | null; image?: string | null; categorie?: { nom?: string } | null } | null;
  quantite: number;
  prix_unitaire: number;
  prix_base?: number | null;
  remise?: number | null;
  surplus?: number | null;
  surplus_unitaire?: number | null;
  montant?: number | null;
  montant_total?: number | null;
  montant_paye?: number | null;
}

/** A sale (or proforma, or a sale still queued offline) as listed by the journal. */
export interface SaleRecord {
  id: number | string;
  date_vente?: string | null;
  created_at?: string | null;
  client_nom?: string | null;
  client?: { nom?: string | null; telephone?: string | null; adresse?: string | null } | null;
  user?: { name?: string | null } | null;
  montant_total: number;
  remise?: number | null;
  surplus?: number | null;
  montant_avance?: number | null;
  montant_restant?: number | null;
  type_paiement?: string | null;
  moyen_paiement?: string | null;
  statut?: string | null;
  is_proforma?: boolean;
  detail_ventes?: SaleLine[];
  is_offline?: boolean;
  offline_id?: string;
}

/** A list reply, or an object whose `data` is the list. */
export function listOf<T>(reply: unknown): T[] {
  if (Array.isArray(reply)) return reply as T[];
  const data = (reply as { data?: unknown } | null)?.data;
  return Array.isArray(data) ? (data as T[]) : [];
}

export const isProforma = (s: SaleRecord): boolean => s.type_paiement === 'proforma' || s.statut === 'proforma' || !!s.is_proforma;

/** The customer's name, or null for a walk-in customer. */
export function customerName(s: SaleRecord): string | null {
  const name = (s.client?.nom ?? s.client_nom ?? '').trim();
  return name === '' || name.toUpperCase() === 'ANONYME' ? null : name;
}

export const customerPhone = (s: SaleRecord): string | null => s.client?.telephone || null;
