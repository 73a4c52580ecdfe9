import { SessionRights } from '../../routing/access-rule';
import { mayOpen } from '../../routing/shell-access';

/** What decides whether a menu entry is shown. */
export interface MenuContext {
  /** Stored role, lower-cased. */
  role: string;
  /** Current nature slug, when a nature is loaded. */
  nature: string | null;
  /** Whether the route guard lets the session open what an entry leads to. */
  mayOpen: (target: MenuTarget) => boolean;
}

export type Condition = (ctx: MenuContext) => boolean;

/** Shown to exactly these roles (administrators are listed where they see the entry). */
export const roles =
  (...list: string[]): Condition =>
  (ctx) =>
    list.includes(ctx.role);
/** Everyone but these roles: for a shortcut the menu offers some roles elsewhere or not at all. */
export const except =
  (...list: string[]): Condition =>
  (ctx) =>
    !list.includes(ctx.role);
export const everyone: Condition = () => true;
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

/** The sale screen, inside the shell. */
const SALE_PATH = 'vente/create';

/** The shell address an entry opens (nature-relative), or null for a dialog. */
export function targetPath(target: MenuTarget): string | null {
  if ('nature' in target) return target.nature;
  if ('absolute' in target) return target.absolute;
  if ('sale' in target) return SALE_PATH;
  return null;
}

/** The context of a session: an entry leading to a screen is shown only when the route guard would open it. */
export function menuContext(role: string, nature: string | null, rights: SessionRights): MenuContext {
  return {
    role,
    nature,
    mayOpen: (target) => {
      const path = targetPath(target);
      return path === null || mayOpen(path, nature, rights);
    },
  };
}

export interface MenuLink {
  kind: 'link';
  label: string;
  icon?: string;
  tag?: string;
  shortLabel?: string;
  target: MenuTarget;
  /**
   * Who the menu offers the entry to among those the route lets in (everyone when absent); a
   * dialog's entry has no route, so this alone decides.
   */
  only?: Condition;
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

function linkShown(link: MenuLink, ctx: MenuContext): boolean {
  return (link.only ?? everyone)(ctx) && ctx.mayOpen(link.target);
}

/** Entries and groups shown to the context; a group keeps only its shown entries (possibly none). */
export function visibleItems<T extends MenuLink | MenuSection | MenuGroup<string>>(items: readonly T[], ctx: MenuContext): T[] {
  return items
    .filter((item) => (item.kind === 'link' ? linkShown(item, ctx) : item.show(ctx)))
    .map((item) => (item.kind === 'group' ? { ...item, entries: item.entries.filter((e) => linkShown(e, ctx)) } : item));
}
