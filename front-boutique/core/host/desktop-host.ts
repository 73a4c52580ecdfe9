/** The bridge object the desktop host injects before the page's scripts. */
export interface KorvelHost {
  invoke<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T>;
}

export function desktopHost(): KorvelHost | null {
  const host = (globalThis as { korvelHost?: KorvelHost }).korvelHost;
  return host && typeof host.invoke === 'function' ? host : null;
}

/** Word sent in `X-Platform` when the page runs inside the desktop host. */
export const DESKTOP_PLATFORM_MARKER = 'desktop';
