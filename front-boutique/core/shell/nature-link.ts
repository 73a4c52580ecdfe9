/**
 * Address of a screen inside the shell: prefixed with the current nature's slug so that the
 * nature's own screens open, except for the default nature whose screens are the bare addresses.
 */
export function natureLink(path: string, slug: string | null | undefined): string {
  const p = path.startsWith('/') ? path.slice(1) : path;
  if (!slug || slug === 'default') return `/${p}`;
  if (p.startsWith(slug)) return `/${p}`;
  return `/${slug}/${p}`;
}
