import { Page, expect } from '@playwright/test';

type Row = Record<string, unknown>;

/** Every record of one object store of the webview's offline database. */
function readStore(page: Page, store: string): Promise<Row[]> {
  return page.evaluate(
    (name) =>
      new Promise<Row[]>((resolve, reject) => {
        const open = indexedDB.open('korvel_pos_offline');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const all = open.result.transaction(name).objectStore(name).getAll();
          all.onsuccess = () => resolve(all.result);
          all.onerror = () => reject(all.error);
        };
      }),
    store,
  );
}

/** Pending offline sales as stored in the webview. */
export function queuedSales(page: Page): Promise<Row[]> {
  return readStore(page, 'ventes_queue');
}

/** Sales the backend refused, kept in the webview for the user. */
export function refusedSales(page: Page): Promise<Row[]> {
  return readStore(page, 'ventes_refusees');
}

/** Whether the interface has created its offline database with the sales queue. */
function hasSalesQueue(): Promise<boolean> {
  return new Promise((resolve) => {
    const open = indexedDB.open('korvel_pos_offline');
    open.onerror = () => resolve(false);
    open.onsuccess = () => {
      const ready = open.result.objectStoreNames.contains('ventes_queue');
      open.result.close();
      resolve(ready);
    };
  });
}

/**
 * Puts a sale in a boutique's offline queue as the point of sale would have left it, once the
 * interface has created its offline database; returns its offline id.
 */
export async function queueSale(page: Page, boutiqueId: number, sale: Row): Promise<string> {
  const offlineId = `off_${Date.now()}_${Math.random().toString(36).slice(2, 8)}`;
  await expect.poll(() => page.evaluate(hasSalesQueue)).toBe(true);
  await page.evaluate(
    (entry) =>
      new Promise<void>((resolve, reject) => {
        const open = indexedDB.open('korvel_pos_offline');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const tx = open.result.transaction('ventes_queue', 'readwrite');
          tx.objectStore('ventes_queue').put(entry);
          tx.oncomplete = () => resolve();
          tx.onerror = () => reject(tx.error);
        };
      }),
    { ...sale, boutique_id: boutiqueId, offline_id: offlineId, created_offline_at: new Date().toISOString() },
  );
  return offlineId;
}
