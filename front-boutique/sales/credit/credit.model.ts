import { SaleRecord } from '../history/sale.model';

export interface CreditPayment {
  id: number;
  montant: number;
  date_paiement: string;
  mode_paiement?: string | null;
  notes?: string | null;
  user?: { name?: string | null } | null;
}

/** The sale dossier: a sale record with its boutique and repayments. */
export interface SaleDossier extends SaleRecord {
  boutique?: { nom?: string | null; description?: string | null; adresse?: string | null; telephone?: string | null; email?: string | null; nif?: string | null; rccm?: string | null } | null;
  paiements_credit?: CreditPayment[];
}

export interface SaleMovement {
  date?: string | null;
  created_at?: string | null;
  type: string;
  sens?: 'entree' | 'sortie';
  produit?: { nom?: string | null } | null;
  description?: string | null;
  user?: { name?: string | null } | null;
  quantite: number;
}

export interface AgingInvoice {
  id: number;
  date_vente: string;
  date_echeance: string;
  days: number;
  montant_formate: string;
}

export interface Debtor {
  nom: string;
  telephone?: string | null;
  clean_tel?: string | null;
  total_dette: number;
  current: number;
  days30_60: number;
  over60: number;
  max_days: number;
  ventes_count: number;
  whatsapp_message?: string | null;
  factures?: AgingInvoice[];
}

export interface AgingReport {
  total_receivables: number;
  total_current: number;
  total_30_60: number;
  total_over_60: number;
  debtors_count: number;
  debtors: Debtor[];
}
