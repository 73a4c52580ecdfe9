<?php

namespace App\Models;

use Illuminate\Database\Eloquent\Builder;
use Illuminate\Database\Eloquent\Relations\BelongsTo;
use Illuminate\Database\Eloquent\Relations\HasMany;
use Illuminate\Foundation\Auth\User as Authenticatable;

/**
 * An account. The owner (`admin`) owns boutiques; every other account
 * belongs to an owner (`owner_id`) and, except `admin1`, to one boutique.
 */
class User extends Authenticatable
{
    public const ROLES = ['admin', 'admin1', 'gestionnaire', 'vendeur', 'comptable'];
    public const PERMISSIONS = ['can_reappro', 'can_change_prices', 'can_view_ca', 'can_view_margins'];

    protected $fillable = [
        'name', 'email', 'password', 'role', 'telephone', 'is_active', 'boutique_id', 'owner_id', 'permissions',
    ];

    protected $hidden = ['password', 'remember_token'];

    protected $casts = [
        'is_active' => 'boolean',
        'permissions' => 'array',
        'boutique_id' => 'integer',
        'owner_id' => 'integer',
    ];

    public function boutique(): BelongsTo
    {
        return $this->belongsTo(Boutique::class);
    }

    public function tokens(): HasMany
    {
        return $this->hasMany(ApiToken::class);
    }

    public function roleName(): string
    {
        return strtolower((string) $this->role);
    }

    public function isOwner(): bool
    {
        return $this->roleName() === 'admin';
    }

    /** Owner and delegated administrators work across all the owner's boutiques. */
    public function isAdministrator(): bool
    {
        return in_array($this->roleName(), ['admin', 'admin1'], true);
    }

    /** The owner account whose network this account belongs to. */
    public function networkOwnerId(): int
    {
        return $this->isOwner() || $this->owner_id === null ? $this->id : $this->owner_id;
    }

    /** `admin` and `admin1` satisfy every role list. */
    public function hasRole(array $roles): bool
    {
        if ($this->isAdministrator()) {
            return true;
        }

        return in_array($this->roleName(), array_map('strtolower', $roles), true);
    }

    /**
     * Only the owner (and `super_admin`) holds every permission; an accountant
     * sees turnover unless explicitly denied.
     */
    public function hasPermission(string $key): bool
    {
        $role = $this->roleName();
        if ($role === 'admin' || $role === 'super_admin') {
            return true;
        }
        $permissions = $this->permissions ?? [];
        if (array_key_exists($key, $permissions)) {
            return (bool) $permissions[$key];
        }

        return $key === 'can_view_ca' && $role === 'comptable';
    }

    /** The four permission flags as booleans, as the interface stores them: the same rule as hasPermission. */
    public function permissionMap(): array
    {
        $map = [];
        foreach (self::PERMISSIONS as $key) {
            $map[$key] = $this->hasPermission($key);
        }

        return $map;
    }

    /** Boutiques this account may name in X-Boutique-Id. */
    public function accessibleBoutiques(): Builder
    {
        if ($this->isAdministrator()) {
            return Boutique::query()->where('owner_id', $this->networkOwnerId());
        }

        return Boutique::query()->whereKey($this->boutique_id ?? 0);
    }

    /** Every account of this account's network, the owner's included. */
    public function networkUsers(): Builder
    {
        $owner = $this->networkOwnerId();

        return static::query()->where(fn (Builder $q) => $q->whereKey($owner)->orWhere('owner_id', $owner));
    }

    /** Accounts this account may see: the whole network for administrators. */
    public function visibleUsers(): Builder
    {
        $query = $this->networkUsers();
        if (!$this->isAdministrator()) {
            $query->where('boutique_id', $this->boutique_id ?? 0);
        }

        return $query;
    }

    public function toApiArray(): array
    {
        return [
            'id' => $this->id,
            'name' => $this->name,
            'email' => $this->email,
            'telephone' => $this->telephone,
            'role' => $this->roleName(),
            'is_active' => (bool) $this->is_active,
            'boutique_id' => $this->boutique_id,
            'boutique' => $this->boutique ? ['id' => $this->boutique->id, 'nom' => $this->boutique->nom] : null,
            'permissions' => $this->permissionMap(),
            'created_at' => $this->created_at?->toIso8601String(),
            'updated_at' => $this->updated_at?->toIso8601String(),
        ];
    }
}
