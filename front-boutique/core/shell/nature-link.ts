import { NATURE_SLUGS } from '../boutique/boutique.model';

/**
 * Address of a screen inside the shell: prefixed with the current nature's slug so that the
 * nature's own screens open. The default nature, and natures created by the owner (which have
 * no screens of their own and use the default list), get the bare address.
 */
export function natureLink(path: string, slug: string | null | undefined): string {
  const p = path.startsWith('/') ? path.slice(1) : path;
  if (!slug || !NATURE_SLUGS.includes(slug)) return `/${p}`;
  if (p.startsWith(slug)) return `/${p}`;
  return `/${slug}/${p}`;
}
