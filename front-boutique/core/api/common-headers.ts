import { StorageKeys, storedBoutiqueId } from '../storage/storage-keys';
import { DESKTOP_PLATFORM_MARKER, desktopHost } from '../host/desktop-host';

/**
 * Headers every backend request carries, read from storage at call time so that a new
 * session or a boutique switch applies to the very next request.
 */
export function commonHeaders(): Record<string, string> {
  const headers: Record<string, string> = { Accept: 'application/json' };
  const token = localStorage.getItem(StorageKeys.accessToken);
  if (token) headers['Authorization'] = `Bearer ${token}`;
  const boutiqueId = storedBoutiqueId();
  if (boutiqueId) headers['X-Boutique-Id'] = boutiqueId;
  if (desktopHost()) headers['X-Platform'] = DESKTOP_PLATFORM_MARKER;
  return headers;
}
