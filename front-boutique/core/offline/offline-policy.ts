/**
 * What the interface does with each backend address when the network or the backend is out of
 * reach, and which addresses need a session. `DataService` and the synchronisation follow these
 * rules only; a new endpoint that needs other treatment gets its line here (and in the test
 * beside this file, which runs every catalogue constant through them).
 */

/** Where a read is answered from when the backend cannot be reached. */
export type ReadPolicy =
  /** the offline store's product list (offline-created products included) */
  | 'products'
  | 'categories'
  | 'customers'
  /** the last reply, with the pending sales listed first */
  | 'history'
  /** the last reply of the same address */
  | 'last-reply';

/** What a write becomes when the backend cannot be reached. */
export type WritePolicy = 'queued-sale' | 'queued-product' | 'queued-category' | 'online-only';

const LIST_READS: ReadonlyArray<readonly [suffix: string, policy: ReadPolicy]> = [
  ['/produits', 'products'],
  ['/stock', 'products'],
  ['/categories', 'categories'],
  ['/clients', 'customers'],
  ['/historique', 'history'],
];

/**
 * Only the collection addresses themselves are queued: a sale's sub-addresses (returns,
 * cancellations) and look-alikes such as "/ventesparmois" must never be recorded as new sales.
 */
const QUEUED_WRITES: ReadonlyArray<readonly [suffix: string, policy: WritePolicy]> = [
  ['/ventes', 'queued-sale'],
  ['/produits', 'queued-product'],
  ['/categories', 'queued-category'],
];

/** Addresses the backend answers without a session. */
const OPEN_ADDRESSES: readonly string[] = ['/login'];

/** Address of the offline sales synchronisation, on the API base. */
export const SYNC_OFFLINE_PATH = '/ventes/sync-offline';

/** A read with a query string is a filtered view: it never replaces the offline store's lists. */
export function readPolicy(url: string): ReadPolicy {
  if (url.includes('/trashed')) return 'last-reply';
  return LIST_READS.find(([suffix]) => url.endsWith(suffix))?.[1] ?? 'last-reply';
}

/** A read of one record by id: products are found in the offline store, anything else in the last replies. */
export function readByIdPolicy(url: string): 'product' | 'last-reply' {
  return url.includes('/produits') ? 'product' : 'last-reply';
}

export function writePolicy(url: string): WritePolicy {
  return QUEUED_WRITES.find(([suffix]) => url.endsWith(suffix))?.[1] ?? 'online-only';
}

/** Whether a request to this address of the API at `apiBase` needs a signed-in session. */
export function needsSession(url: string, apiBase: string): boolean {
  if (!url.startsWith(apiBase)) return false;
  const path = url.slice(apiBase.length).replace(/[?#].*$/s, '');
  return !OPEN_ADDRESSES.includes(path);
}
