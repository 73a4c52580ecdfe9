import { csvText } from '../documents/csv-cell';
import { Produit, categorieNom, prixAchatOf, prixVenteOf, referenceOf, stockQuantite } from './product.model';

export type StockExportScope = 'en_stock' | 'catalogue_complet';

export function stockStatus(quantite: number): string {
  if (quantite <= 0) return 'Rupture';
  return quantite <= 5 ? 'Faible' : 'En stock';
}

/** Stock sheet for a spreadsheet: ";" separators, CR LF, quoted texts safe from formulas, bare numbers (byte-order mark added on saving). */
export function stockExportCsv(produits: readonly Produit[], unitLabel: string): string {
  const header = [
    'Référence',
    'Désignation',
    'Catégorie',
    `Stock Actuel (${unitLabel || 'Unités'})`,
    'Prix Achat (FCFA)',
    'Prix Vente (FCFA)',
    'Valeur Stock Achat (FCFA)',
    'Valeur Stock Vente (FCFA)',
    'Marge Potentielle (FCFA)',
    'Statut Stock',
  ].map(csvText);
  const rows = produits.map((p) => {
    const q = stockQuantite(p);
    const achat = prixAchatOf(p);
    const vente = prixVenteOf(p);
    return [
      csvText(referenceOf(p)),
      csvText(p.nom ?? ''),
      csvText(categorieNom(p)),
      q,
      achat,
      vente,
      q * achat,
      q * vente,
      q * vente - q * achat,
      csvText(stockStatus(q)),
    ].join(';');
  });
  return [header.join(';'), ...rows].join('\r\n');
}

export const stockExportFileName = (scope: StockExportScope, now = new Date()): string =>
  `inventaire_stock_${scope}_${now.toISOString().slice(0, 10)}.csv`;
