import { paymentLabel } from '../../../sales/invoice/payment-label';
import { OfflineRecord } from '../offline-db';
import { pendingVenteAsHistoryRow } from '../pending-history';

export interface RefusedSaleLine {
  nom: string;
  reference: string;
  quantite: number;
  prix_unitaire: number;
  remise: number;
  total: number;
}

/** A refused sale as the screen shows and prints it. */
export interface RefusedSale {
  offline_id: string;
  /** When the cashier recorded it, offline. */
  vendue_le: string;
  refusee_le: string;
  client: string;
  telephone: string;
  /** How it was to be paid, as invoices say it. */
  paiement: string;
  montant_total: number;
  remise: number;
  motif: string;
  /** Every message of the backend's checks, once each, the reason first. */
  messages: string[];
  lignes: RefusedSaleLine[];
}

/** Reads a stored refusal; its sale's lines are read as the sales history reads a queued sale. */
export function asRefusedSale(record: OfflineRecord): RefusedSale {
  const row = pendingVenteAsHistoryRow(record['vente'] ?? {});
  const motif = String(record['motif'] ?? '');
  const fields = record['erreurs'] && typeof record['erreurs'] === 'object' ? Object.values(record['erreurs']) : [];
  const messages = [motif, ...fields.flat().map(String)].filter((m, i, all) => m && all.indexOf(m) === i);
  return {
    offline_id: String(record['offline_id']),
    vendue_le: row['created_at'],
    refusee_le: String(record['refusee_le'] ?? ''),
    client: row['client_nom'],
    telephone: row['client']['telephone'],
    paiement: paymentLabel(row['type_paiement'] === 'credit' ? 'credit' : row['moyen_paiement']),
    montant_total: row['montant_total'],
    remise: row['remise'],
    motif,
    messages,
    lignes: (row['detail_ventes'] as OfflineRecord[]).map((d) => ({
      nom: d['produit'].nom,
      reference: d['produit'].reference,
      quantite: d['quantite'],
      prix_unitaire: d['prix_unitaire'],
      remise: d['remise'],
      total: d['montant_paye'],
    })),
  };
}
