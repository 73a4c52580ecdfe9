import { describe, expect, it } from 'vitest';
import { Produit } from '../../products/product.model';
import { Transfer } from '../transfer.model';
import { DraftLine, draftError, emptyLine, filterTransfers, transferRequest, withProduct } from './transfer-draft';

const product = (id: number, quantite: number): Produit => ({ id, nom: `P${id}`, stock: { quantite, prix_achat: 700, prix_vente: 1000 } });
const line = (p: Produit, quantite: number): DraftLine => ({ ...withProduct(emptyLine(), p), quantite });

describe('transfer draft', () => {
  it('refuses a line above its stock, naming what is available and asked', () => {
    expect(draftError(2, [line(product(1, 2), 5)])).toEqual({ title: 'Erreur de Stock', text: "Stock insuffisant pour 'P1'. Disponible : 2, demandé : 5." });
  });

  it('adds two lines of one product before checking the stock', () => {
    expect(draftError(2, [line(product(1, 5), 3), line(product(1, 5), 3)])?.text).toContain('demandé : 6');
  });

  it('a product with 0 in stock starts at 1 and is refused', () => {
    const l = withProduct({ ...emptyLine(), quantite: 4 }, product(1, 0));
    expect(l.quantite).toBe(1);
    expect(draftError(2, [l])?.title).toBe('Erreur de Stock');
  });

  it('sends only the valid lines', () => {
    expect(transferRequest(2, '  ', [line(product(1, 5), 3), emptyLine()])).toEqual({ boutique_dest_id: 2, note: null, articles: [{ produit_id: 1, quantite: 3 }] });
  });

  it('needs a destination and a valid line', () => {
    expect(draftError(null, [line(product(1, 5), 1)])?.text).toBe('Veuillez sélectionner la boutique de destination.');
    expect(draftError(2, [emptyLine()])?.text).toBe('Veuillez ajouter au moins un produit avec une quantité valide.');
  });

  it('filters by direction and text', () => {
    const t = (id: number, direction: 'sortant' | 'entrant', dest: string): Transfer => ({
      id, numero_transfert: `TRF-2026-0000${id}`, date_transfert: '', direction, boutique_dest: { id: 9, nom: dest }, total_quantite: 1, valeur_totale: 1,
    });
    const list = [t(1, 'sortant', 'Supérette'), t(2, 'entrant', 'Centre')];
    expect(filterTransfers(list, 'entrant', '').map((x) => x.id)).toEqual([2]);
    expect(filterTransfers(list, 'all', ' supé ').map((x) => x.id)).toEqual([1]);
  });
});
