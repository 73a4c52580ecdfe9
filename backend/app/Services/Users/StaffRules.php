<?php

namespace App\Services\Users;

use App\Models\User;
use Symfony\Component\HttpKernel\Exception\HttpException;

/**
 * Who may create or change which staff account. Nobody acts on the owner or on
 * themselves here (their own account goes through the profile); only the owner
 * acts on administrators and gives the roles admin1 and gestionnaire or any
 * permission; a manager acts only on the sellers and accountants of his boutique.
 * Since no account can touch the owner, the network always keeps its active owner.
 */
class StaffRules
{
    private const MANAGER_TARGETS = ['vendeur', 'comptable'];
    private const OWNER_ONLY_ROLES = ['admin1', 'gestionnaire'];

    /** Refuses (403) any action of the actor on this existing account. */
    public function assertMayActOn(User $actor, User $target): void
    {
        if ($target->isOwner()) {
            $this->refuse('Le compte du propriétaire ne peut pas être modifié, bloqué ni supprimé.');
        }
        if ($target->id === $actor->id) {
            $this->refuse('Vous ne pouvez pas modifier votre propre compte ici : passez par votre profil.');
        }
        if ($target->roleName() === 'admin1' && !$actor->isOwner()) {
            $this->refuse('Seul le propriétaire peut agir sur un compte administrateur.');
        }
        if (!$actor->isAdministrator()
            && (!in_array($target->roleName(), self::MANAGER_TARGETS, true) || $target->boutique_id !== $actor->boutique_id)) {
            $this->refuse("Un gestionnaire n'agit que sur les vendeurs et les comptables de sa boutique.");
        }
    }

    /**
     * Refuses (403) giving this role, boutique and permissions. `$permissions` is
     * what was sent (null: not sent); `$account` is the account as it would be
     * without a permission change, to compare a non-owner's map with.
     */
    public function assertMayAssign(User $actor, string $role, int $boutiqueId, ?array $permissions, User $account): void
    {
        $newRole = $account->exists ? strtolower((string) $account->getOriginal('role')) !== $role : true;
        if ($newRole && in_array($role, self::OWNER_ONLY_ROLES, true) && !$actor->isOwner()) {
            $this->refuse('Seul le propriétaire peut attribuer les rôles Administrateur et Gestionnaire.');
        }
        $inNetwork = $actor->accessibleBoutiques()->whereKey($boutiqueId)->exists();
        if (!$inNetwork || (!$actor->isAdministrator() && $boutiqueId !== $actor->boutique_id)) {
            $this->refuse("Cette boutique ne fait pas partie de celles que vous gérez.");
        }
        if ($permissions !== null && !$actor->isOwner() && $this->normalised($permissions) !== $account->permissionMap()) {
            $this->refuse('Seul le propriétaire peut accorder ou retirer des autorisations.');
        }
    }

    /** The four flags as booleans, in the model's order. */
    public function normalised(array $permissions): array
    {
        $map = [];
        foreach (User::PERMISSIONS as $key) {
            $map[$key] = (bool) ($permissions[$key] ?? false);
        }

        return $map;
    }

    private function refuse(string $message): never
    {
        throw new HttpException(403, $message);
    }
}
