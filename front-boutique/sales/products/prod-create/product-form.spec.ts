import { describe, expect, it } from 'vitest';
import { ProductFormValue, creationForm, editIdFromUrl, investment, natureProductForm, updateForm, wholesaleAboveRetail } from './product-form';

const value: ProductFormValue = {
  nom: 'Ciment',
  categorie_id: 2,
  reference: null,
  description: 'Sac 50 kg',
  quantite: 10,
  prix_vente: 2000,
  prix_detail: 2000,
  prix_master: 1800,
  prix_achat: 1500,
  montantPaye: 15000,
  montantEstime: 5000,
  dateAchat: '2026-03-01',
};

describe('product form', () => {
  it.each([
    ['/produits/new/12', 12],
    ['/quincaillerie/produits/new/7?tab=1', 7],
    ['/produits/new/0', null],
    ['/produits/new/abc', null],
    ['/produits/new', null],
  ])('%s edits %s', (url, id) => {
    expect(editIdFromUrl(url)).toBe(id);
  });

  it('computes the investment, taking an empty quantity as 1', () => {
    expect(investment(10, 1500, 2000)).toEqual({
      montantPaye: 15000,
      montantEstime: 5000,
    });
    expect(investment('', 1500, 2000)).toEqual({
      montantPaye: 1500,
      montantEstime: 500,
    });
  });

  it.each([
    [2500, 3000, true],
    [2500, 2000, false],
    [0, 3000, false],
  ])('retail %s and wholesale %s warn: %s', (detail, master, warn) => {
    expect(wholesaleAboveRetail(detail, master)).toBe(warn);
  });

  it('sends the purchase date as date_achat with a picture and as dateAchat without', () => {
    const withImage = creationForm(value, new File(['x'], 'p.png', { type: 'image/png' }));
    expect([withImage.get('date_achat'), withImage.has('dateAchat'), withImage.get('reference')]).toEqual(['2026-03-01', false, '']);
    const without = creationForm(value, null);
    expect([without.get('dateAchat'), without.has('date_achat'), without.has('image')]).toEqual(['2026-03-01', false, false]);
  });

  it('still sends sale and purchase prices when the price fields are locked, and never the stock', () => {
    const { prix_vente, prix_achat, prix_detail, prix_master, ...enabled } = value;
    void prix_vente;
    void prix_achat;
    void prix_detail;
    void prix_master;
    const form = updateForm(enabled, value, null);
    expect([form.has('quantite'), form.get('prix_vente'), form.get('prix_achat')]).toEqual([false, '2000', '1500']);
    expect([form.get('prix_detail'), form.get('prix_master'), form.has('dateAchat')]).toEqual(['', '', false]);
  });
});

describe('nature product form body', () => {
  const fields = { nom: 'Yaourt', categorie_id: 3, reference: 'YAO', description: null, quantite: 12, prix_vente: 900, prix_achat: 600 };
  const config = { date_expiration: '2027-01-15', est_perissable: true };

  it('carries the attributes as JSON text in config, and the stock only at creation', () => {
    const created = natureProductForm(false, fields, config, null);
    const updated = natureProductForm(true, fields, config, null);
    expect(JSON.parse(String(created.get('config')))).toEqual(config);
    expect(JSON.parse(String(updated.get('config')))).toEqual(config);
    expect(created.get('quantite')).toBe('12');
    expect(updated.has('quantite')).toBe(false);
    expect([updated.get('prix_vente'), updated.get('prix_detail')]).toEqual(['900', '']);
  });
});
