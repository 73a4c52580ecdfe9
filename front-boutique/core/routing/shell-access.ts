import { Routes } from '@angular/router';
import { AccessRule, SessionRights, refusal, ruleOf } from './access-rule';
import { DEFAULT_ROUTES } from './default.routes';
import { NATURE_ROUTE_SETS } from './nature.routes';

const MAX_REDIRECTS = 5;

/** The route list the shell opens bare addresses with in a boutique of this nature. */
export function shellRoutesOf(nature: string | null): Routes {
  return NATURE_ROUTE_SETS.find(([slug]) => slug === nature)?.[1] ?? DEFAULT_ROUTES;
}

/**
 * The access rules met on the way to the screen a shell address opens, outermost first, or null
 * when no screen answers it. Matches as the router does: segments in order (":x" takes any),
 * full-match entries only when nothing is left, redirects followed, a failed branch abandoned for
 * the next entry.
 */
export function rulesOnTheWay(routes: Routes, path: string): AccessRule[] | null {
  return walk(routes, path.split('/').filter(Boolean), [], 0);
}

function walk(routes: Routes, segments: string[], rules: AccessRule[], redirects: number): AccessRule[] | null {
  for (const route of routes) {
    const own = (route.path ?? '').split('/').filter(Boolean);
    if (own.length > segments.length || !own.every((s, i) => s.startsWith(':') || s === segments[i])) continue;
    const rest = segments.slice(own.length);
    if (route.pathMatch === 'full' && rest.length) continue;
    if (route.redirectTo !== undefined) {
      if (typeof route.redirectTo !== 'string' || route.redirectTo.startsWith('/') || redirects >= MAX_REDIRECTS) return null;
      return walk(routes, [...route.redirectTo.split('/').filter(Boolean), ...rest], rules, redirects + 1);
    }
    const rule = route.canActivate ? ruleOf(route.data) : null;
    const passed = rule ? [...rules, rule] : rules;
    if (route.children) {
      const found = walk(route.children, rest, passed, redirects);
      if (found) return found;
    } else if (!rest.length && (route.loadComponent || route.component)) {
      return passed;
    }
  }
  return null;
}

/** Whether the session may open the screen of a shell address: every rule on its way lets it in. */
export function mayOpen(path: string, nature: string | null, rights: SessionRights): boolean {
  const rules = rulesOnTheWay(shellRoutesOf(nature), path);
  return !!rules && rules.every((rule) => refusal(rule, rights) === null);
}
