<?php

namespace App\Services\Boutiques;

use App\Models\Boutique;
use App\Models\User;
use App\Support\WriteTransaction;
use Illuminate\Support\Facades\Hash;

/**
 * Opens a boutique of the owner's network together with its manager, in one
 * transaction: if the account cannot be created, no boutique is left behind.
 * The manager gets the role gestionnaire and no delegated permission; the
 * owner grants those on the staff screens.
 */
class BoutiqueOpening
{
    /** @return array{Boutique, User} */
    public function open(User $owner, array $boutiqueFields, array $manager): array
    {
        return WriteTransaction::run(function () use ($owner, $boutiqueFields, $manager) {
            $ownerId = $owner->networkOwnerId();
            $boutique = Boutique::query()->create($boutiqueFields + [
                'owner_id' => $ownerId,
                'is_parent' => !Boutique::query()->where('owner_id', $ownerId)->exists(),
            ]);
            $account = User::query()->create([
                'name' => $manager['name'],
                'email' => $manager['email'],
                'password' => Hash::make($manager['password']),
                'telephone' => $manager['telephone'] ?? null,
                'role' => 'gestionnaire',
                'owner_id' => $ownerId,
                'boutique_id' => $boutique->id,
                'is_active' => true,
                'permissions' => [],
            ]);

            return [$boutique, $account];
        });
    }
}
