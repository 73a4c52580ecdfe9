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
