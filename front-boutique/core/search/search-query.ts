import { formatFrench } from '../format/display-number';
import { Filiale, SearchFilter, SearchReply, SearchResult } from './search.model';

const SIGN_OF: Record<Exclude<SearchFilter, 'all'>, string> = { produits: '#', clients: '@', factures: '!' };

/** The filter a typed query asks for; an unprefixed query keeps the current one. */
export function filterForQuery(query: string, current: SearchFilter): SearchFilter {
  const q = query.trim();
  if (q.startsWith('#')) return 'produits';
  if (q.startsWith('@')) return 'clients';
  if (q.startsWith('!') || q.startsWith('$') || q.toLowerCase().startsWith('fac')) return 'factures';
  return current;
}

/** Query rewritten for a chip: "@ Awa" with "# Produits" gives "# Awa"; "Tout" leaves "Awa". */
export function queryForFilter(query: string, filter: SearchFilter): string {
  const rest = query.replace(/^[#@!]\s*/, '');
  if (filter === 'all') return rest;
  const sign = SIGN_OF[filter];
  return rest ? `${sign} ${rest}` : sign;
}

/** GET address of a search. */
export function searchUrl(base: string, query: string, filter: SearchFilter): string {
  const url = `${base}?q=${encodeURIComponent(query.trim())}`;
  return filter === 'all' ? url : `${url}&type=${filter}`;
}

/** Every result of a reply in keyboard order: products, then customers, then invoices. */
export function flattenResults(reply: SearchReply): SearchResult[] {
  return [
    ...reply.produits.map((item) => ({ kind: 'produit' as const, item })),
    ...reply.clients.map((item) => ({ kind: 'client' as const, item })),
    ...reply.factures.map((item) => ({ kind: 'facture' as const, item })),
  ];
}

/** Address (before the nature prefix) a result opens. */
export function resultPath(result: SearchResult): string {
  switch (result.kind) {
    case 'produit':
      return `produits/detail/${result.item.id}`;
    case 'client':
      return result.item.has_credit || (result.item.total_dette ?? 0) > 0 ? 'credits/debtors' : 'clients/index';
    case 'facture':
      return `clients/facture/${result.item.id}`;
  }
}

/** The message a seller reads to a customer about a branch that holds the product. */
export function branchMessage(productName: string, branch: Filiale): string {
  const price =
    branch.prix_vente === undefined || branch.prix_vente === null ? 'Non précisé' : `${formatFrench(branch.prix_vente)} F`;
  return [
    'Information Disponibilité Korvel :',
    `Produit : ${productName}`,
    `Filiale : ${branch.nom}`,
    `Adresse : ${branch.adresse ?? ''}`,
    `Téléphone : ${branch.telephone ?? ''}`,
    `Stock disponible : ${branch.quantite}`,
    `Prix : ${price}`,
  ].join('\n');
}
