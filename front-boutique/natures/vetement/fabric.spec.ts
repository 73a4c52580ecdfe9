import { cartProblem, cartTotal, clothingLine, clothingSaleRequest, withQuantity } from './fabric';

const article = (categorie: string, config: Record<string, unknown> | null, prix = 12000, stock = 50) => ({
  id: 1,
  nom: 'Wax',
  categorie: { nom: categorie },
  config,
  stock: { quantite: stock, prix_vente: prix },
});

describe('clothing cart', () => {
  it.each([
    ['9 m of a 6 m lot at 12 000', article('Pagnes', { unite_mesure: 6 }), 9, 18000],
    ['a fabric without a lot size', article('PAGNES WAX', {}, 1500), 4, 6000],
    ['a lot size that is no number counts as 1', article('pagne', { unite_mesure: 'unité' }, 1500), 2, 3000],
    ['a lot on an article that is no fabric is ignored', article('Chemises', { unite_mesure: 6 }), 2, 24000],
    ['pieces are whole', article('Chemises', null, 5000), 2.7, 10000],
    ['a negative quantity counts as 0', article('Pagnes', { unite_mesure: 6 }), -3, 0],
  ])('%s', (_, p, quantity, amount) => {
    expect(withQuantity(clothingLine(p), quantity).montant).toBe(amount);
  });

  it('keeps a 0 line on screen but refuses to record it, and refuses more than the stock', () => {
    const zero = withQuantity(clothingLine(article('Pagnes', { unite_mesure: 6 })), 0);
    expect(cartTotal([zero])).toBe(0);
    expect(cartProblem([zero])).toContain('Quantité nulle pour Wax');
    expect(cartProblem([withQuantity(clothingLine(article('Pagnes', {}, 1000, 8)), 9)])).toBe('Stock insuffisant. Disponible : 8');
    expect(cartProblem([])).toBe('Le panier est vide');
  });

  it('sends the customer phone and address with the sale', () => {
    const body = clothingSaleRequest([clothingLine(article('Pagnes', { unite_mesure: 6 }))], { nom: ' ', numero: '70 11 22 33', adresse: 'Marché Rose' }, 'credit', 'd');
    expect(body).toMatchObject({ client_nom: 'CLIENT VETEMENT', client_numero: '70 11 22 33', adresse: 'Marché Rose', is_vetement_sale: true, montant_total: 2000 });
  });
});
