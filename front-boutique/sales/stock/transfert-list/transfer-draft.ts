import { Produit, prixAchatOf, prixVenteOf, stockQuantite } from '../../products/product.model';
import { Transfer } from '../transfer.model';

/** One line of a transfer being prepared, with the stock read from the catalogue. */
export interface DraftLine {
  produit_id: number | null;
  nom: string;
  quantite: number;
  stock: number;
  prix_achat: number;
  prix_vente: number;
}

export const emptyLine = (): DraftLine => ({ produit_id: null, nom: '', quantite: 1, stock: 0, prix_achat: 0, prix_vente: 0 });

/** Choosing a product takes its stock and prices; a quantity above the stock comes down to it (at least 1). */
export function withProduct(line: DraftLine, p: Produit | undefined): DraftLine {
  if (!p) return emptyLine();
  const stock = stockQuantite(p);
  return {
    produit_id: p.id,
    nom: p.nom,
    stock,
    prix_achat: prixAchatOf(p),
    prix_vente: prixVenteOf(p),
    quantite: line.quantite > stock ? Math.max(1, stock) : line.quantite,
  };
}

export const validLines = (lines: readonly DraftLine[]): DraftLine[] => lines.filter((l) => l.produit_id !== null && l.quantite > 0);

export function draftSummary(lines: readonly DraftLine[]) {
  const valid = validLines(lines);
  return {
    count: valid.length,
    units: valid.reduce((s, l) => s + l.quantite, 0),
    value: valid.reduce((s, l) => s + l.quantite * l.prix_achat, 0),
  };
}

/** The first reason not to send, with its toast title, or null. */
export function draftError(destination: number | null, lines: readonly DraftLine[]): { title: string; text: string } | null {
  if (!destination) return { title: 'Validation', text: 'Veuillez sélectionner la boutique de destination.' };
  const valid = validLines(lines);
  if (!valid.length) return { title: 'Validation', text: 'Veuillez ajouter au moins un produit avec une quantité valide.' };
  // Lines of one product draw on the same stock.
  const asked = new Map<number, number>();
  for (const l of valid) asked.set(l.produit_id!, (asked.get(l.produit_id!) ?? 0) + l.quantite);
  for (const l of valid) {
    const total = asked.get(l.produit_id!)!;
    if (total > l.stock) {
      return { title: 'Erreur de Stock', text: `Stock insuffisant pour '${l.nom || 'Article #' + l.produit_id}'. Disponible : ${l.stock}, demandé : ${total}.` };
    }
  }
  return null;
}

export function transferRequest(destination: number, note: string, lines: readonly DraftLine[]) {
  return {
    boutique_dest_id: destination,
    note: note.trim() || null,
    articles: validLines(lines).map((l) => ({ produit_id: l.produit_id!, quantite: l.quantite })),
  };
}

export type DirectionFilter = 'all' | 'sortant' | 'entrant';

export function filterTransfers(list: readonly Transfer[], direction: DirectionFilter, text: string): Transfer[] {
  const t = text.trim().toLowerCase();
  return list.filter((tr) => {
    if (direction !== 'all' && tr.direction !== direction) return false;
    if (!t) return true;
    return [tr.numero_transfert, tr.boutique_source?.nom, tr.boutique_dest?.nom, tr.auteur?.name, tr.note].some((v) => (v ?? '').toLowerCase().includes(t));
  });
}
