import { describe, expect, it } from 'vitest';
import { PosProduct } from './pos-cart';
import { PosCatalogue } from './pos-catalogue';

const produits: PosProduct[] = [
  {
    id: 1,
    nom: 'Savon',
    reference: 'REF-SAV',
    code_barre: '611000',
    categorie: { nom: 'Hygiène' },
  },
  { id: 22, nom: 'Riz 5kg', reference: null },
  { id: 3, nom: 'Savonnette', reference: 'SAV-2', categorie: null },
  // Its name is the barcode of the first product: the first listed wins.
  { id: 4, nom: '611000', reference: 'DOUBLE' },
  { id: 'Tmp-5', nom: 'Thé', reference: 'THE' },
];

function catalogue(list = produits): PosCatalogue {
  const c = new PosCatalogue();
  c.load(list);
  return c;
}

describe('PosCatalogue search', () => {
  it.each([
    ['', [1, 22, 3, 4, 'Tmp-5']],
    ['SAV', [1, 3]],
    ['hygiÈne', [1]],
    ['5kg', [22]],
    // name, reference and category are compared one by one, never across two of them
    ['savonref', []],
    ['zzz', []],
  ])('"%s" lists %j', (text, ids) => {
    const c = catalogue();
    c.search(text);
    expect(c.listed().map((p) => p.id)).toEqual(ids);
  });

  it('returns to page 1 on a new search and on a new list, and ignores pages outside the list', () => {
    const many = Array.from({ length: 25 }, (_, i) => ({
      id: i + 1,
      nom: `Article ${i + 1}`,
    }));
    const c = catalogue(many);
    expect(c.pageCount()).toBe(3);
    c.changePage(3);
    expect(c.pageRows().map((p) => p.id)).toEqual([21, 22, 23, 24, 25]);
    c.changePage(4);
    c.changePage(0);
    expect(c.page()).toBe(3);
    c.search('article 1');
    expect([c.page(), c.pageCount(), c.pageRows().length]).toEqual([1, 2, 10]);
    c.changePage(2);
    c.load(many);
    expect(c.page()).toBe(1);
  });
});

describe('PosCatalogue scan', () => {
  it.each([
    ['ref-sav', 1],
    ['611000', 1],
    ['RIZ 5KG', 22],
    ['22', 22],
    ['double', 4],
    ['the', 'Tmp-5'],
    // the code is lower-cased before it is compared with the id as written
    ['Tmp-5', undefined],
    ['', undefined],
    ['inconnu', undefined],
  ])('%s finds %s', (code, id) => {
    expect(catalogue().findScanned(code)?.id).toBe(id);
  });

  it('knows only the products the search leaves, the first of them in list order', () => {
    const c = catalogue();
    c.search('riz');
    expect(c.findScanned('REF-SAV')).toBeUndefined();
    c.search('double');
    expect(c.findScanned('611000')?.id).toBe(4);
  });

  it('forgets the codes of a list replaced by a new one', () => {
    const c = catalogue();
    c.load([{ id: 9, nom: 'Sucre', reference: 'SUC' }]);
    expect([c.findScanned('ref-sav'), c.findScanned('suc')?.id]).toEqual([undefined, 9]);
  });
});
