<?php

namespace App\Models;

use Illuminate\Database\Eloquent\Builder;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\HasMany;

/**
 * Business nature of a boutique; its slug selects the interface's screens.
 * Built-in natures have no owner: every network uses them and none changes
 * them. A nature an owner creates belongs to that owner's network alone.
 */
class Nature extends Model
{
    public const DEFAULT_SLUG = 'default';

    protected $fillable = ['name', 'slug', 'description', 'is_active', 'config', 'owner_id'];

    protected $casts = [
        'is_active' => 'boolean',
        'config' => 'array',
        'owner_id' => 'integer',
    ];

    protected $appends = ['is_system'];

    public function boutiques(): HasMany
    {
        return $this->hasMany(Boutique::class);
    }

    /** The built-in natures and those of the user's network. */
    public function scopeVisibleTo(Builder $query, User $user): Builder
    {
        return $query->where(fn (Builder $q) => $q->whereNull('owner_id')->orWhere('owner_id', $user->networkOwnerId()));
    }

    public function getIsSystemAttribute(): bool
    {
        return $this->owner_id === null;
    }
}
