import { Produit } from '../../sales/products/product.model';
import { isbnLabel, matchesBook } from './book';

const book = (nom: string, auteur: string, isbn: string | null): Produit => ({
  id: 1,
  nom,
  config: { auteur, isbn },
});

describe('book search and ISBN label', () => {
  const lettre = book('Une si longue lettre', 'Mariama Bâ', '978-2-84261-249-8');

  it.each([
    ['the title in another case', 'LONGUE', true],
    ['the author', 'mariama', true],
    ['the ISBN as printed', '978-2-84261', true],
    ['the ISBN without hyphens', '9782842612498', true],
    ['another author', 'Kourouma', false],
    ['digits not in the ISBN', '12345', false],
    ['nothing typed', '  ', true],
  ])('finds by %s (%s): %s', (_, typed, found) => {
    expect(matchesBook(lettre, typed)).toBe(found);
  });

  it('a book without author or ISBN is found by title only', () => {
    const cahier: Produit = { id: 2, nom: 'Cahier 200 pages', config: null };
    expect(matchesBook(cahier, 'cahier')).toBe(true);
    expect(matchesBook(cahier, '200')).toBe(true);
    expect(matchesBook(cahier, 'bâ')).toBe(false);
  });

  it.each([
    ['978-2-84261-249-8', 'ISBN: 978-2-84261-249-8'],
    [null, 'ISBN: Non renseigné'],
    ['  ', 'ISBN: Non renseigné'],
  ])('labels the ISBN %s as %s', (isbn, label) => {
    expect(isbnLabel({ config: { isbn } })).toBe(label);
  });
});
