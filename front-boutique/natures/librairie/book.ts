import { Produit } from '../../sales/products/product.model';

/** The book attributes a product keeps in its `config`. */
export interface BookConfig {
  auteur: string;
  isbn: string;
  editeur: string;
  annee_edition: string;
  type_ouvrage: string;
}

const text = (v: unknown): string => (v === null || v === undefined ? '' : String(v));

export function bookOf(p: Pick<Produit, 'config'>): BookConfig {
  const c = p.config ?? {};
  return {
    auteur: text(c['auteur']),
    isbn: text(c['isbn']),
    editeur: text(c['editeur']),
    annee_edition: text(c['annee_edition']),
    type_ouvrage: text(c['type_ouvrage']) || 'Livre',
  };
}

const isbnDigits = (v: string): string => v.replace(/[\s-]/g, '').toLowerCase();

/** Title, author or ISBN containing the typed text, in any letter case; an ISBN matches with or without its hyphens. */
export function matchesBook(p: Produit, typed: string): boolean {
  const wanted = typed.trim().toLowerCase();
  if (!wanted) return true;
  const b = bookOf(p);
  const isbn = isbnDigits(b.isbn);
  return (
    (p.nom ?? '').toLowerCase().includes(wanted) ||
    b.auteur.toLowerCase().includes(wanted) ||
    b.isbn.toLowerCase().includes(wanted) ||
    (isbn !== '' && isbnDigits(wanted) !== '' && isbn.includes(isbnDigits(wanted)))
  );
}

/** "ISBN: " and the code, or "Non renseigné". */
export const isbnLabel = (p: Pick<Produit, 'config'>): string => `ISBN: ${bookOf(p).isbn.trim() || 'Non renseigné'}`;
