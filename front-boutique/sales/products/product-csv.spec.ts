import { describe, expect, it } from 'vitest';
import { IMPORT_TEMPLATE, checkImportFile, isCsvFile } from './product-import-csv';
import { stockExportCsv, stockExportFileName } from './stock-export-csv';
import { Produit } from './product.model';

const HEADER = 'nom;reference;prix_achat;prix_vente;prix_master;quantite;description';

describe('product import header check', () => {
  it.each([
    ['another order', 'reference;nom;prix_achat;prix_vente;prix_master;quantite;description'],
    ['an extra column', HEADER + ';couleur'],
    ['a missing column', 'nom;reference;prix_achat;prix_vente;prix_master;quantite'],
    ['a comma separator', HEADER.replace(/;/g, ',')],
  ])('refuses %s', (_case, header) => {
    expect(checkImportFile(`${header}\r\nA;B;1;2;3;4;d`)).toEqual({
      ok: false,
      error: `En-têtes incorrects. Format attendu : ${HEADER}`,
    });
  });

  it('accepts capitals and spaces around the names, a byte-order mark and LF line ends', () => {
    const header = HEADER.split(';')
      .map((c) => ` ${c.toUpperCase()} `)
      .join(';');
    const check = checkImportFile(`\ufeff${header}\nClou;;;;;;\n`);
    expect(check).toMatchObject({ ok: true, count: 1 });
  });

  it('counts the header alone as 0 articles without preview', () => {
    expect(checkImportFile(HEADER + '\r\n\r\n')).toEqual({
      ok: true,
      count: 0,
      preview: [],
    });
  });

  it('reports an empty file', () => {
    expect(checkImportFile('\ufeff \r\n')).toEqual({
      ok: false,
      error: 'Le fichier sélectionné est vide.',
    });
  });

  it('previews the first three lines that have at least 6 fields, with placeholders', () => {
    const check = checkImportFile(
      [HEADER, ';;;;;', 'court;x', 'Vis;R1;10;20;15;100;', 'Clou;R2;1;2;1;5;', 'Cinquième;R5;1;1;1;1;'].join('\r\n'),
    );
    expect(check).toEqual({
      ok: true,
      count: 5,
      preview: [
        {
          nom: '—',
          reference: '—',
          prix_achat: '0',
          prix_vente: '0',
          quantite: '0',
        },
        {
          nom: 'Vis',
          reference: 'R1',
          prix_achat: '10',
          prix_vente: '20',
          quantite: '100',
        },
      ],
    });
  });

  it('offers a template that passes its own check', () => {
    expect(checkImportFile(IMPORT_TEMPLATE)).toMatchObject({
      ok: true,
      count: 3,
    });
    expect(IMPORT_TEMPLATE.split('\r\n')).toHaveLength(4);
  });

  it.each([
    [{ name: 'STOCK.CSV', type: '' }, true],
    [{ name: 'stock.txt', type: 'text/plain' }, true],
    [{ name: 'stock.xlsx', type: 'application/vnd.ms-excel' }, false],
  ])('file %o accepted: %s', (file, ok) => {
    expect(isCsvFile(file)).toBe(ok);
  });
});

describe('stock export', () => {
  const produits: Produit[] = [
    {
      id: 4,
      nom: 'Câble "HDMI" 2m',
      reference: 'REF"4',
      categorie: { nom: 'Électronique' },
      stock: { quantite: 5, prix_achat: 1000, prix_vente: 1500 },
    },
    {
      id: 9,
      nom: 'Riz',
      stock: { quantite: 6, prix_vente: 500 },
      prix_achat: 400,
    },
    { id: 11, nom: 'Sucre', prix_detail: 700 },
  ];

  it('writes the columns, doubles inner quotes and leaves numbers bare, lines ended by CR LF', () => {
    const lines = stockExportCsv(produits, 'Litres').split('\r\n');
    expect(lines[0]).toBe(
      '"Référence";"Désignation";"Catégorie";"Stock Actuel (Litres)";"Prix Achat (FCFA)";"Prix Vente (FCFA)";' +
        '"Valeur Stock Achat (FCFA)";"Valeur Stock Vente (FCFA)";"Marge Potentielle (FCFA)";"Statut Stock"',
    );
    expect(lines[1]).toBe('"REF""4";"Câble ""HDMI"" 2m";"Électronique";5;1000;1500;5000;7500;2500;"Faible"');
    expect(lines[2]).toBe('"#PROD-9";"Riz";"Général";6;400;500;2400;3000;600;"En stock"');
    expect(lines[3]).toBe('"#PROD-11";"Sucre";"Général";0;0;700;0;0;0;"Rupture"');
    expect(lines).toHaveLength(4);
  });

  it('neutralises typed or imported text a spreadsheet would run, and keeps a negative stock a number', () => {
    const hostile: Produit = {
      id: 5,
      nom: '=HYPERLINK("http://x";"Cliquez")',
      reference: '+1+1',
      categorie: { nom: '@SOMME(A1)' },
      stock: { quantite: -5, prix_achat: 10, prix_vente: 20 },
    };
    expect(stockExportCsv([hostile], '').split('\r\n')[1]).toBe(
      '"\'+1+1";"\'=HYPERLINK(""http://x"";""Cliquez"")";"\'@SOMME(A1)";-5;10;20;-50;-100;-50;"Rupture"',
    );
    expect(hostile.nom).toBe('=HYPERLINK("http://x";"Cliquez")');
  });

  it('falls back to "Unités" and names the file by scope and UTC day', () => {
    expect(stockExportCsv([], '')).toContain('"Stock Actuel (Unités)"');
    expect(stockExportFileName('en_stock', new Date('2026-03-05T23:30:00Z'))).toBe('inventaire_stock_en_stock_2026-03-05.csv');
  });
});
