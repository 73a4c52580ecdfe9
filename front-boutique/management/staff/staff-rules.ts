import { PermissionKeys, PermissionMap } from '../../core/auth/roles';
import { StaffUser } from './staff.model';

/** The delegated permissions: checkbox title, description and label in the staff list. */
export const DELEGATED_PERMISSIONS = [
  { key: PermissionKeys.reappro, title: 'Réapprovisionnement', description: "Autoriser l'ajout de stock (entrées marchandises)", label: 'Réappro' },
  {
    key: PermissionKeys.changePrices,
    title: 'Modification des Prix',
    description: "Autoriser le changement des prix d'achat et de vente",
    label: 'Modif. Prix',
  },
  {
    key: PermissionKeys.viewCA,
    title: "Chiffre d'Affaires",
    description: 'Consulter le CA global et mensuel (inclus pour Comptable)',
    label: "Chiffre d'Affaires",
  },
  {
    key: PermissionKeys.viewMargins,
    title: 'Marges & Bénéfices',
    description: "Voir les prix d'achat, coûts et marges bénéficiaires",
    label: 'Marges & Coûts',
  },
] as const;

export interface RoleChoice {
  value: string;
  label: string;
}

/** Roles the account form offers: the owner may also name administrators and managers. */
export function roleChoices(actorRole: string | null): RoleChoice[] {
  const base = [
    { value: 'vendeur', label: 'Vendeur' },
    { value: 'comptable', label: 'Comptable' },
  ];
  return isOwner(actorRole)
    ? [{ value: 'admin1', label: 'Administrateur' }, { value: 'gestionnaire', label: 'Gestionnaire' }, ...base]
    : base;
}

export function isOwner(role: string | null | undefined): boolean {
  return (role ?? '').toLowerCase() === 'admin';
}

export function isAdministrator(role: string | null | undefined): boolean {
  return ['admin', 'admin1'].includes((role ?? '').toLowerCase());
}

/** Labels of the permissions column: "Accès Complet" for the owner, " Standard " when none. */
export function permissionLabels(user: StaffUser): string[] {
  const role = (user.role ?? '').toLowerCase();
  if (role === 'admin') return ['Accès Complet'];
  const map: PermissionMap = user.permissions ?? {};
  return DELEGATED_PERMISSIONS.filter((p) => !!map[p.key] || (p.key === PermissionKeys.viewCA && role === 'comptable')).map((p) => p.label);
}

/** Rows of the staff list: not the signed-in user; a manager does not see the owner. */
export function visibleStaff(list: readonly StaffUser[], me: string | null, actorRole: string | null): StaffUser[] {
  return list.filter((u) => String(u.id) !== String(me) && (isAdministrator(actorRole) || (u.role ?? '').toLowerCase() !== 'admin'));
}

/**
 * Whether the signed-in user may block, edit or delete this account (the server holds the same rule):
 * never the owner; administrators only by the owner; a manager only sellers and accountants of his boutique.
 */
export function mayActOn(actorRole: string | null, actorBoutique: string | null, target: StaffUser): boolean {
  const role = (target.role ?? '').toLowerCase();
  if (role === 'admin') return false;
  if (role === 'admin1') return isOwner(actorRole);
  if (isAdministrator(actorRole)) return true;
  return ['vendeur', 'comptable'].includes(role) && String(target.boutique_id) === String(actorBoutique);
}

/** Permission boxes of the form: stored flags, a missing "Chiffre d'Affaires" ticked for an accountant. */
export function formPermissions(user: Pick<StaffUser, 'role' | 'permissions'> | null): PermissionMap {
  const map: PermissionMap = {};
  for (const p of DELEGATED_PERMISSIONS) {
    const stored = user?.permissions?.[p.key];
    map[p.key] = stored === undefined || stored === null ? p.key === PermissionKeys.viewCA && user?.role === 'comptable' : !!stored;
  }
  return map;
}
