import { CashFlows } from './cash-count';

/** Reply of CAISSE_STATUS. */
export interface SessionStatus {
  date?: string;
  is_closed: boolean;
  flux_caisse?: CashFlows;
  autres_modes?: {
    orange_money?: number;
    moov_money?: number;
    wave?: number;
    carte_bancaire?: number;
    ventes_credit?: number;
  };
  synthese_financiere?: {
    ventes_net?: number;
    nombre_ventes?: number;
    total_depenses?: number;
    nombre_depenses?: number;
    benefice_net?: number;
  };
  cloture_info?: {
    id: number;
    cloture_par: string;
    created_at: string;
    ecart_caisse: number;
    billetage?: Record<string, number>;
    notes_cloture?: string | null;
  };
}

/** The Z ticket: one record with the flat fields (closing screen) and the grouped ones (reports list). */
export interface TicketZ {
  report_id: number;
  numero_ticket_z?: string;
  date: string;
  heure_cloture: string;
  cloture_par?: { name?: string } | string | null;
  boutique?: { nom?: string | null; adresse?: string | null; telephone?: string | null };
  fond_de_caisse?: number;
  ventes_especes?: number;
  recouvrements_especes?: number;
  depenses_especes?: number;
  solde_theorique?: number;
  especes_physique?: number;
  ecart_caisse?: number;
  mobile_money?: number;
  carte_bancaire?: number;
  ventes_credit?: number;
  total_ventes_net?: number;
  total_depenses?: number;
  benefice_net?: number;
  nombre_ventes?: number;
  notes?: string | null;
  ventes?: {
    nombre?: number;
    total_global?: number;
    total_especes?: number;
    total_mobile_money?: number;
    total_credit?: number;
    total_recouvrement?: number;
  };
  depenses?: { total?: number; total_especes?: number };
  caisse?: { fond_de_caisse?: number; solde_theorique?: number; solde_physique?: number; ecart?: number };
}

/** The closer's name, whichever way the record carries it. */
export function closerName(ticket: TicketZ | null | undefined): string | null {
  const by = ticket?.cloture_par;
  return typeof by === 'string' ? by : (by?.name ?? null);
}

export interface ClosingRequest {
  date: string;
  fond_de_caisse: number;
  total_especes_physique: number;
  billetage: Record<string, number>;
  notes_cloture: string;
}
