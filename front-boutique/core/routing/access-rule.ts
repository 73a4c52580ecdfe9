/** Who may open a route entry: a list of roles and/or one permission key. */
export interface AccessRule {
  roles?: readonly string[];
  permission?: string;
}

export const Roles = {
  admin: 'admin',
  admin1: 'admin1',
  gestionnaire: 'gestionnaire',
  vendeur: 'vendeur',
  comptable: 'comptable',
} as const;

/** The session's answers a rule needs (administrators pass every role list, as the session decides). */
export interface SessionRights {
  hasRole(roles: readonly string[]): boolean;
  hasPermission(key: string): boolean;
}

/**
 * Why the session may not open an entry under this rule, or null when it may. A rule with a
 * permission is decided by the permission alone. Both the route guard and the menus ask here.
 */
export function refusal(rule: AccessRule, rights: SessionRights): 'permission' | 'role' | null {
  if (rule.permission) return rights.hasPermission(rule.permission) ? null : 'permission';
  if (rule.roles && !rights.hasRole(rule.roles)) return 'role';
  return null;
}

/** The rule an entry's data declares, if any. */
export function ruleOf(data: object | undefined): AccessRule | null {
  const { roles, permission } = (data ?? {}) as AccessRule;
  if (!roles && !permission) return null;
  return { ...(roles ? { roles } : {}), ...(permission ? { permission } : {}) };
}
