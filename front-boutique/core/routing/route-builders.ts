import { Route, Routes } from '@angular/router';
import { AccessRule } from './access-rule';
import { accessGuard } from './guards/access.guard';
import { SCREENS, ScreenName } from './screens';

/** An entry showing a screen, guarded when it declares an access rule. */
export function screen(path: string, name: ScreenName, rule?: AccessRule, children?: Routes): Route {
  return {
    path,
    loadComponent: SCREENS[name],
    data: { screen: name, ...rule },
    ...(rule ? { canActivate: [accessGuard] } : {}),
    ...(children ? { children } : {}),
  };
}

/** An entry that matches its whole remaining address only. */
export function exact(route: Route): Route {
  return { ...route, pathMatch: 'full' };
}

export function redirect(path: string, redirectTo: string): Route {
  return { path, redirectTo, pathMatch: 'full' };
}

/** A container without a screen of its own whose rule applies to all its children. */
export function guardedGroup(path: string, rule: AccessRule, children: Routes): Route {
  return { path, data: { ...rule }, canActivate: [accessGuard], children };
}
