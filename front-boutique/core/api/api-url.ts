import { EnvironmentSettings } from '../../environments/environment-settings';

/** Address of the backend the desktop host starts on the shop's computer. */
export const LOCAL_API_URL = 'http://127.0.0.1:8001/api';

/** Used when a build leaves `apiUrl` empty. */
export const DEFAULT_CLOUD_API_URL = 'https://api.korvel-vezav.com/api';

export function cloudApiUrl(settings: EnvironmentSettings): string {
  return settings.apiUrl || DEFAULT_CLOUD_API_URL;
}

/** The base URL every endpoint is built on. */
export function resolveApiUrl(settings: EnvironmentSettings): string {
  return settings.standalone === true ? LOCAL_API_URL : cloudApiUrl(settings);
}

function hostOf(url: string): string | null {
  try {
    return new URL(url).host;
  } catch {
    return null;
  }
}

function joinBase(base: string, url: string): string {
  return url.startsWith('/') ? base + url : `${base}/${url}`;
}

const SCHEME_HOST_API = /https?:\/\/[^/]+\/api/;

/**
 * Sends each request to the backend of this build: in a standalone build, cloud addresses
 * (current and legacy) are redirected to the local backend; relative addresses get the base URL.
 * The interface's own files ("assets/...") are never touched.
 */
export function rewriteRequestUrl(url: string, settings: EnvironmentSettings): string {
  if (url.startsWith('assets/')) return url;
  if (settings.standalone === true) {
    const cloudHosts = [cloudApiUrl(settings), ...settings.cloudApiUrls]
      .map(hostOf)
      .filter((h): h is string => !!h);
    if (cloudHosts.some((host) => url.includes(`${host}/api`))) {
      return url.replace(SCHEME_HOST_API, LOCAL_API_URL);
    }
    return url.startsWith('http') ? url : joinBase(LOCAL_API_URL, url);
  }
  return url.startsWith('http') ? url : joinBase(cloudApiUrl(settings), url);
}
