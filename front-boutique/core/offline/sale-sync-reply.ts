import { OfflineRecord } from './offline-db';

/** A queued sale the backend refused, with its reason. */
export interface SaleRefusal {
  offline_id: string;
  motif: string;
  /** Messages per field, when the refusal came from the sale's checks. */
  erreurs: Record<string, string[]> | null;
}

/** What one synchronisation of the sales queue settled. */
export interface SaleSyncOutcome {
  /** Recorded now or before: they leave the queue. */
  synced: string[];
  /** They leave the queue for the list of refused sales. */
  refused: SaleRefusal[];
  /** Not settled (a failure of the server): they stay queued for the next synchronisation. */
  retry: number;
}

const RETRY = 'a_reessayer';

/**
 * Reads the reply of "/ventes/sync-offline". Each result names its sale by `offline_id`, else by
 * its `index` in the list sent; an error without a `statut` (replies of older backends) is a refusal.
 */
export function readSaleSyncReply(reply: unknown, sent: OfflineRecord[]): SaleSyncOutcome {
  const body = (reply ?? {}) as { synced?: unknown; errors?: unknown };
  const list = (value: unknown): OfflineRecord[] =>
    Array.isArray(value) ? value.filter((r): r is OfflineRecord => !!r && typeof r === 'object') : [];
  const idOf = (result: OfflineRecord): string | null => {
    const own = result['offline_id'];
    if (typeof own === 'string' && own) return own;
    const index = result['index'];
    const byIndex = typeof index === 'number' ? sent[index]?.['offline_id'] : undefined;
    return typeof byIndex === 'string' && byIndex ? byIndex : null;
  };

  const synced = list(body.synced)
    .map(idOf)
    .filter((id): id is string => id !== null);
  const outcome: SaleSyncOutcome = { synced, refused: [], retry: 0 };
  for (const error of list(body.errors)) {
    const id = idOf(error);
    if (error['statut'] === RETRY || id === null) {
      outcome.retry++;
      continue;
    }
    const message = error['message'];
    const fields = error['errors'];
    outcome.refused.push({
      offline_id: id,
      motif: typeof message === 'string' && message.trim() ? message : 'Vente refusée par le serveur.',
      erreurs: fields && typeof fields === 'object' && !Array.isArray(fields) ? (fields as Record<string, string[]>) : null,
    });
  }
  return outcome;
}
