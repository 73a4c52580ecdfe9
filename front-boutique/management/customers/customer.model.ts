/** A customer of the boutique with the figures the backend computes. */
export interface Customer {
  id: number;
  nom: string;
  telephone?: string | null;
  email?: string | null;
  adresse?: string | null;
  plafond_credit?: number | null;
  nif?: string | null;
  rccm?: string | null;
  notes?: string | null;
  total_achats?: number;
  nb_achats?: number;
  total_dette?: number;
  has_overdue?: boolean;
  max_days_overdue?: number;
  tier?: string | null;
  tier_color?: string | null;
  points_fidelite?: number;
  created_at?: string | null;
  rank?: number;
  panier_moyen?: number;
}

/** Body of a creation or an update; empty texts are sent as empty strings. */
export interface CustomerForm {
  id: number | null;
  nom: string;
  telephone: string;
  email: string;
  adresse: string;
  plafond_credit: number | null;
  nif: string;
  rccm: string;
  notes: string;
}

export interface CustomerSale {
  id: number;
  date_vente: string;
  date_echeance?: string | null;
  type_paiement: string;
  montant_total: number;
  montant_restant: number;
  statut: string;
}

export interface CustomerRepayment {
  date_paiement: string;
  montant: number;
  mode_paiement?: string | null;
  user?: { name?: string | null } | null;
  notes?: string | null;
}

/** The 360° sheet. */
export interface CustomerSheet {
  client: Customer;
  ventes: CustomerSale[];
  paiements: CustomerRepayment[];
  aging: { current: number; days30_60: number; over60: number };
  whatsapp_link?: string | null;
  whatsapp_message?: string | null;
}

export function emptyForm(): CustomerForm {
  return { id: null, nom: '', telephone: '', email: '', adresse: '', plafond_credit: null, nif: '', rccm: '', notes: '' };
}

export function formOf(c: Customer): CustomerForm {
  return {
    id: c.id,
    nom: c.nom ?? '',
    telephone: c.telephone ?? '',
    email: c.email ?? '',
    adresse: c.adresse ?? '',
    plafond_credit: c.plafond_credit ?? null,
    nif: c.nif ?? '',
    rccm: c.rccm ?? '',
    notes: c.notes ?? '',
  };
}
