import { NATURE_ROUTE_SETS } from '../core/routing/nature.routes';
import { natureLink } from '../core/shell/nature-link';
import { NATURES, natureDescriptor } from './natures';

describe('nature registry', () => {
  it('names each nature once, and a route set per nature in the same order', () => {
    const slugs = NATURES.map((n) => n.slug);
    expect(new Set(slugs).size).toBe(slugs.length);
    expect(NATURE_ROUTE_SETS.map(([slug]) => slug)).toEqual(slugs);
  });

  it.each(NATURES.flatMap((n) => (n.menu ?? []).map((e) => [n.slug, e.path] as const)))(
    'the %s menu entry %s opens a screen of its own route set',
    (slug, path) => {
      const routes = NATURE_ROUTE_SETS.find(([s]) => s === slug)![1];
      expect(routes.some((r) => r.path === path && r.loadComponent)).toBe(true);
      expect(natureLink(path, slug)).toBe(`/${slug}/${path}`);
    },
  );

  it('leaves an unknown or owner-made nature to the default screens', () => {
    expect(natureDescriptor('boulangerie')).toBeUndefined();
    expect(natureLink('produits/list', 'boulangerie')).toBe('/produits/list');
  });
});
