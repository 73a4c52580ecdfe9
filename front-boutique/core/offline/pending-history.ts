import { OfflineRecord } from './offline-db';
import { todayIso } from './offline-scope';

const num = (v: unknown): number => {
  const n = Number(v);
  return Number.isNaN(n) ? 0 : n;
};

/** A queued sale shown as a row of the sales history, before the backend knows it. */
export function pendingVenteAsHistoryRow(vente: OfflineRecord): OfflineRecord {
  const typePaiement = vente['type_paiement'] || 'contant';
  const clientNom = vente['client_nom'] || 'ANONYME';
  const lines: OfflineRecord[] = Array.isArray(vente['produits']) ? vente['produits'] : [];
  return {
    id: vente['offline_id'],
    offline_id: vente['offline_id'],
    is_offline: true,
    client_nom: clientNom,
    client: { nom: clientNom, telephone: vente['client_numero'] || '' },
    user: { name: 'Hors-Ligne (En attente sync)' },
    montant_total: num(vente['montant_total']),
    remise: num(vente['remise']),
    type_paiement: typePaiement,
    moyen_paiement: vente['moyen_paiement'] || 'especes',
    statut: typePaiement === 'credit' ? 'credit' : 'payee',
    date_vente: vente['date'] ? String(vente['date']).slice(0, 10) : todayIso(),
    created_at: vente['created_offline_at'] || new Date().toISOString(),
    detail_ventes: lines.map((line, i) => {
      const produit = line['produits'] ?? {};
      const quantite = line['quantite'] === undefined || line['quantite'] === null ? 1 : num(line['quantite']);
      const prix = num(line['prix_vendu'] || line['prix'] || produit.stock?.prix_vente || produit.prix_vente || 0);
      const remise = num(line['remise_unitaire']) * quantite;
      return {
        id: -(i + 1),
        produit_id: produit.id ?? line['id'],
        quantite,
        prix_unitaire: prix,
        prix_base: prix,
        remise,
        montant: prix * quantite,
        montant_total: prix * quantite,
        montant_paye: prix * quantite - remise,
        produit: {
          id: produit.id ?? line['id'],
          nom: produit.nom || 'Article Hors-Ligne',
          reference: produit.reference || '',
        },
      };
    }),
  };
}

/** Pending sales first (they are the newest), then the backend's history. */
export function mergePendingVentes<T>(pending: OfflineRecord[], history: T): T | OfflineRecord[] {
  if (!pending.length) return history;
  const list = Array.isArray(history) ? (history as OfflineRecord[]) : [];
  return [...pending.map(pendingVenteAsHistoryRow), ...list];
}
