export interface Rapport {
  id: number;
  date: string;
  boutique?: { id?: number; nom?: string | null; devise?: string | null };
  total_ventes: number;
  total_depenses: number;
  benefice_net: number;
  nombre_ventes: number;
  nombre_depenses: number;
  statut_cloture?: string | null;
  total_especes_physique?: number | null;
  ecart_caisse?: number | null;
  sent_at?: string | null;
}

export interface RapportPage {
  data: Rapport[];
  current_page: number;
  last_page: number;
  per_page: number;
  total: number;
}
