/** Every local-storage key the interface uses (values are always text). */
export const StorageKeys = {
  accessToken: 'access_token',
  userId: 'user_id',
  userRole: 'user_role',
  userPermissions: 'user_permissions',
  boutiqueId: 'boutique_id',
  boutiqueNom: 'boutique_nom',
  themeMode: 'kv_theme_mode',
  sidebarHidden: 'kv_sidebar_hidden',
  sidebarCollapsed: 'kv_sidebar_collapsed',
  boutiqueAccent: 'kv_boutique_accent',
  boutiqueSecondary: 'kv_boutique_secondary',
  boutiqueCachePrefix: 'kv_boutique_cache_',
  boutiquesListCache: 'kv_boutiques_list_cache',
} as const;

/** A stored boutique id counts only when it holds a real value ("null"/"undefined" come from careless writes). */
export function isBoutiqueIdSet(value: string | null | undefined): value is string {
  return !!value && value !== 'null' && value !== 'undefined';
}

export function storedBoutiqueId(): string | null {
  const value = localStorage.getItem(StorageKeys.boutiqueId);
  return isBoutiqueIdSet(value) ? value : null;
}

/** Parses a JSON value kept in local storage; anything unreadable counts as absent. */
export function readJson<T>(key: string): T | null {
  const raw = localStorage.getItem(key);
  if (raw === null) return null;
  try {
    return JSON.parse(raw) as T;
  } catch {
    return null;
  }
}

/** Keeps a copy for offline use; a full storage skips the copy instead of failing the screen that reads the reply. */
export function writeCache(key: string, value: unknown): boolean {
  try {
    localStorage.setItem(key, JSON.stringify(value));
    return true;
  } catch {
    return false;
  }
}
