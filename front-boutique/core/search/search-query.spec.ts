import { branchMessage, filterForQuery, flattenResults, queryForFilter, resultPath, searchUrl } from './search-query';
import { ClientResult, SearchReply } from './search.model';

describe('search query', () => {
  it.each([
    ['#riz', 'all', 'produits'],
    ['  @Awa', 'all', 'clients'],
    ['!FAC-2025', 'all', 'factures'],
    ['$12', 'produits', 'factures'],
    ['Facture 12', 'all', 'factures'],
    ['riz', 'clients', 'clients'],
    ['', 'produits', 'produits'],
  ] as const)('%j with filter %s selects %s', (query, current, expected) => {
    expect(filterForQuery(query, current)).toBe(expected);
  });

  it.each([
    ['@ Awa Traoré', 'produits', '# Awa Traoré'],
    ['@ Awa Traoré', 'all', 'Awa Traoré'],
    ['#', 'clients', '@'],
    ['riz', 'factures', '! riz'],
    ['!   12', 'all', '12'],
  ] as const)('chip rewrites %j for %s as %j', (query, filter, expected) => {
    expect(queryForFilter(query, filter)).toBe(expected);
  });

  it('sends the trimmed query with its sign, and the type unless "Tout"', () => {
    expect(searchUrl('/api/global-search', '  # riz ', 'produits')).toBe('/api/global-search?q=%23%20riz&type=produits');
    expect(searchUrl('/api/global-search', '', 'all')).toBe('/api/global-search?q=');
  });

  it('walks products, then customers, then invoices', () => {
    const reply: SearchReply = {
      produits: [1, 2, 3].map((id) => ({ id, nom: `P${id}`, stock_status: 'disponible', stock_restant: 1 })),
      clients: [4, 5].map((id) => ({ id, nom: `C${id}` })),
      factures: [],
      total_count: 5,
    };
    const flat = flattenResults(reply);
    expect(flat.map((r) => `${r.kind}:${r.item.id}`)).toEqual(['produit:1', 'produit:2', 'produit:3', 'client:4', 'client:5']);
    // Up from the first result wraps to the last one: the second customer.
    expect(flat[(0 - 1 + flat.length) % flat.length].item.id).toBe(5);
  });

  it('opens debtors for a customer with debt, the customer list otherwise', () => {
    const client = (c: Partial<ClientResult>) => ({ kind: 'client' as const, item: { id: 1, nom: 'A', ...c } });
    expect(resultPath(client({ has_credit: true, total_dette: 5000 }))).toBe('credits/debtors');
    expect(resultPath(client({ has_credit: false, total_dette: 0 }))).toBe('clients/index');
    expect(resultPath({ kind: 'facture', item: { id: 9, numero: 'FAC-1', montant_total: 1, statut: 'paye' } })).toBe('clients/facture/9');
  });

  it('writes the branch message for the customer', () => {
    const branch = { boutique_id: 2, nom: 'Korvel Mode', adresse: 'Marché Rose', telephone: '20 22 00 02', quantite: 4, prix_vente: 15000 };
    expect(branchMessage('Pagne wax', branch)).toBe(
      [
        'Information Disponibilité Korvel :',
        'Produit : Pagne wax',
        'Filiale : Korvel Mode',
        'Adresse : Marché Rose',
        'Téléphone : 20 22 00 02',
        'Stock disponible : 4',
        `Prix : ${new Intl.NumberFormat('fr-FR').format(15000)} F`,
      ].join('\n'),
    );
    expect(branchMessage('X', { ...branch, prix_vente: null })).toMatch(/Prix : Non précisé$/);
  });
});
