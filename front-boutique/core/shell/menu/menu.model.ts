/** What decides whether a menu entry is shown. */
export interface MenuContext {
  /** Stored role, lower-cased. */
  role: string;
  /** Permission check of the session. */
  can: (permission: string) => boolean;
  /** Current nature slug, when a nature is loaded. */
  nature: string | null;
}

export type Condition = (ctx: MenuContext) => boolean;

/** Shown to exactly these roles (administrators are listed where they see the entry). */
export const roles =
  (...list: string[]): Condition =>
  (ctx) =>
    list.includes(ctx.role);
export const everyone: Condition = () => true;
export const permission =
  (key: string): Condition =>
  (ctx) =>
    ctx.can(key);
export const nature =
  (slug: string): Condition =>
  (ctx) =>
    ctx.nature === slug;

export type MenuGroupKey = 'stock' | 'vente' | 'compta' | 'user' | 'stats';
export type TopMenuKey = 'stock' | 'vente' | 'admin' | 'compta' | 'config';

/** Where an entry leads: a nature link, a fixed address, the sale screen, or a dialog. */
export type MenuTarget =
  | { nature: string }
  | { absolute: string }
  | { sale: true }
  | { action: 'backup' };

export interface MenuLink {
  kind: 'link';
  label: string;
  icon?: string;
  tag?: string;
  shortLabel?: string;
  target: MenuTarget;
  show: Condition;
  /** Highlighted only when the address is exactly its own. */
  exact?: boolean;
}

export interface MenuSection {
  kind: 'section';
  label: string;
  show: Condition;
}

export interface MenuGroup<K extends string> {
  kind: 'group';
  key: K;
  label: string;
  shortLabel?: string;
  icon?: string;
  show: Condition;
  entries: MenuLink[];
}

export type SideMenuItem = MenuLink | MenuSection | MenuGroup<MenuGroupKey>;
export type TopMenuItem = MenuLink | MenuGroup<TopMenuKey>;

/** Entries and groups whose condition holds; a group keeps only its visible entries (possibly none). */
export function visibleItems<T extends MenuLink | MenuSection | MenuGroup<string>>(items: readonly T[], ctx: MenuContext): T[] {
  return items
    .filter((item) => item.show(ctx))
    .map((item) => (item.kind === 'group' ? { ...item, entries: item.entries.filter((e) => e.show(ctx)) } : item));
}
