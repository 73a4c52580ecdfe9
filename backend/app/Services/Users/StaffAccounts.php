<?php

namespace App\Services\Users;

use App\Models\User;
use App\Support\WriteTransaction;
use Illuminate\Support\Facades\DB;
use Illuminate\Support\Facades\Hash;

/** Creating, changing, blocking and removing staff accounts, under the staff rules. */
class StaffAccounts
{
    public function __construct(private StaffRules $rules)
    {
    }

    /** @param array $fields validated name, email, password, role, boutique_id, permissions? */
    public function create(User $actor, array $fields): User
    {
        $account = new User(['role' => $fields['role'], 'permissions' => []]);
        $permissions = $fields['permissions'] ?? null;
        $this->rules->assertMayAssign($actor, $fields['role'], (int) $fields['boutique_id'], $permissions, $account);

        return User::query()->create([
            'name' => $fields['name'],
            'email' => $fields['email'],
            'password' => Hash::make($fields['password']),
            'role' => $fields['role'],
            'boutique_id' => (int) $fields['boutique_id'],
            'owner_id' => $actor->networkOwnerId(),
            'is_active' => true,
            // A non-owner grants nothing: the account keeps its role's defaults.
            'permissions' => $actor->isOwner() && $permissions !== null ? $this->rules->normalised($permissions) : [],
        ]);
    }

    public function update(User $actor, User $target, array $fields): User
    {
        $this->rules->assertMayActOn($actor, $target);
        $permissions = $fields['permissions'] ?? null;
        $renamed = (clone $target)->fill(['role' => $fields['role']]);
        $this->rules->assertMayAssign($actor, $fields['role'], (int) $fields['boutique_id'], $permissions, $renamed);

        $target->fill([
            'name' => $fields['name'],
            'email' => $fields['email'],
            'role' => $fields['role'],
            'boutique_id' => (int) $fields['boutique_id'],
        ]);
        if ($actor->isOwner() && $permissions !== null) {
            $target->permissions = $this->rules->normalised($permissions);
        }
        if (!empty($fields['password'])) {
            $target->password = Hash::make($fields['password']);
        }
        $target->save();

        return $target;
    }

    public function toggle(User $actor, User $target): User
    {
        $this->rules->assertMayActOn($actor, $target);
        $target->update(['is_active' => !$target->is_active]);

        return $target;
    }

    /** Records that name who made them: an account that made any is blocked instead of deleted. */
    private const AUTHORED = ['ventes', 'paiements_credit', 'mouvements_stock', 'transferts', 'evenements', 'depenses', 'clotures_caisse'];

    /** Deletes the account, or blocks it when it has recorded sales or other operations, so that they keep their author. @return bool deleted */
    public function remove(User $actor, User $target): bool
    {
        $this->rules->assertMayActOn($actor, $target);

        return WriteTransaction::run(function () use ($target) {
            $authored = collect(self::AUTHORED)->contains(fn (string $table) => DB::table($table)->where('user_id', $target->id)->exists());
            if ($authored) {
                $target->update(['is_active' => false]);

                return false;
            }
            $target->delete();

            return true;
        });
    }
}
