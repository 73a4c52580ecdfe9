import { describe, expect, it } from 'vitest';
import { StaffUser } from './staff.model';
import { formPermissions, mayActOn, permissionLabels, roleChoices, visibleStaff } from './staff-rules';

const u = (id: number, role: string, extra: Partial<StaffUser> = {}): StaffUser => ({
  id,
  name: `U${id}`,
  email: `u${id}@x.ml`,
  role,
  is_active: true,
  boutique_id: 7,
  ...extra,
});

describe('staff list', () => {
  const list = [u(1, 'admin', { boutique_id: null }), u(2, 'admin1', { boutique_id: null }), u(3, 'gestionnaire'), u(4, 'vendeur'), u(5, 'comptable', { boutique_id: 8 })];

  it('hides the signed-in user, and the owner from a manager only', () => {
    expect(visibleStaff(list, '3', 'gestionnaire').map((x) => x.id)).toEqual([2, 4, 5]);
    expect(visibleStaff(list, '2', 'admin1').map((x) => x.id)).toEqual([1, 3, 4, 5]);
  });

  it.each([
    ['admin', [false, true, true, true, true]],
    ['admin1', [false, false, true, true, true]],
    ['gestionnaire', [false, false, false, true, false]],
  ])('%s may act on owner, admin1, manager, seller, accountant elsewhere', (role, expected) => {
    expect(list.map((t) => mayActOn(role, '7', t))).toEqual(expected);
  });

  it('labels permissions, the accountant seeing turnover unless denied', () => {
    expect(permissionLabels(u(1, 'admin'))).toEqual(['Accès Complet']);
    expect(permissionLabels(u(2, 'vendeur', { permissions: { can_reappro: true, can_view_margins: true } }))).toEqual(['Réappro', 'Marges & Coûts']);
    expect(permissionLabels(u(3, 'comptable', { permissions: {} }))).toEqual(["Chiffre d'Affaires"]);
    expect(permissionLabels(u(4, 'vendeur'))).toEqual([]);
  });
});

describe('staff account form', () => {
  it('offers administrator and manager roles to the owner only', () => {
    expect(roleChoices('admin').map((r) => r.value)).toEqual(['admin1', 'gestionnaire', 'vendeur', 'comptable']);
    expect(roleChoices('admin1').map((r) => r.value)).toEqual(['vendeur', 'comptable']);
  });

  it('takes a missing turnover flag as granted for an accountant only', () => {
    expect(formPermissions({ role: 'comptable', permissions: {} }).can_view_ca).toBe(true);
    expect(formPermissions({ role: 'comptable', permissions: { can_view_ca: false } }).can_view_ca).toBe(false);
    expect(formPermissions({ role: 'vendeur', permissions: {} }).can_view_ca).toBe(false);
    expect(formPermissions(null)).toEqual({ can_reappro: false, can_change_prices: false, can_view_ca: false, can_view_margins: false });
  });
});
