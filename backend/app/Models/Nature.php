<?php

namespace App\Models;

use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\HasMany;

/** Business nature of a boutique; its slug selects the interface's screens. */
class Nature extends Model
{
    public const DEFAULT_SLUG = 'default';

    protected $fillable = ['name', 'slug', 'description', 'is_active', 'config'];

    protected $casts = [
        'is_active' => 'boolean',
        'config' => 'array',
    ];

    public function boutiques(): HasMany
    {
        return $this->hasMany(Boutique::class);
    }
}
