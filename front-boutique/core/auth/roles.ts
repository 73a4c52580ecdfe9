export type PermissionMap = Record<string, boolean>;

export const PermissionKeys = {
  reappro: 'can_reappro',
  changePrices: 'can_change_prices',
  viewCA: 'can_view_ca',
  viewMargins: 'can_view_margins',
} as const;

/** Label of a role as the shell shows it. */
export function roleLabel(role: string | null | undefined): string {
  switch ((role ?? '').toLowerCase()) {
    case 'admin':
    case 'admin1':
      return 'Administrateur';
    case 'gestionnaire':
      return 'Gestionnaire';
    case 'vendeur':
      return 'Vendeur';
    case 'comptable':
      return 'Comptable';
    default:
      return 'Utilisateur';
  }
}

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return !!value && typeof value === 'object' && !Array.isArray(value);
}
