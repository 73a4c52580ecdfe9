import { DBSchema, IDBPDatabase, openDB } from 'idb';

/** Records are kept as the backend sent them. */
export type OfflineRecord = Record<string, any>;

export const OFFLINE_DB_NAME = 'korvel_pos_offline';
export const OFFLINE_DB_VERSION = 3;

export interface OfflineSchema extends DBSchema {
  produits: { key: number; value: OfflineRecord };
  categories: { key: number; value: OfflineRecord };
  clients: { key: number; value: OfflineRecord };
  ventes_queue: { key: string; value: OfflineRecord };
  produits_queue: { key: string; value: OfflineRecord };
  categories_queue: { key: string; value: OfflineRecord };
  generic_cache: { key: string; value: OfflineRecord };
  /** Sales the backend refused at synchronisation, kept for the user to read, print or delete. */
  ventes_refusees: { key: string; value: OfflineRecord };
}

export type OfflineStoreName =
  | 'produits'
  | 'categories'
  | 'clients'
  | 'ventes_queue'
  | 'produits_queue'
  | 'categories_queue'
  | 'generic_cache'
  | 'ventes_refusees';

const STORES: ReadonlyArray<[OfflineStoreName, string]> = [
  ['produits', 'id'],
  ['categories', 'id'],
  ['clients', 'id'],
  ['ventes_queue', 'offline_id'],
  ['produits_queue', 'offline_id'],
  ['categories_queue', 'offline_id'],
  ['generic_cache', 'cache_key'],
  ['ventes_refusees', 'offline_id'],
];

export type OfflineDb = IDBPDatabase<OfflineSchema>;

/** Opens (and creates or upgrades) the store; missing object stores are added, existing data is kept. */
export function openOfflineDb(): Promise<OfflineDb> {
  if (typeof indexedDB === 'undefined') return Promise.reject(new Error('IndexedDB non disponible'));
  return openDB<OfflineSchema>(OFFLINE_DB_NAME, OFFLINE_DB_VERSION, {
    upgrade(db) {
      for (const [name, keyPath] of STORES) {
        if (!db.objectStoreNames.contains(name)) db.createObjectStore(name, { keyPath });
      }
    },
  });
}
