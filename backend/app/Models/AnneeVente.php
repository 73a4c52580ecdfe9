<?php

namespace App\Models;

use Illuminate\Database\Eloquent\Builder;
use Illuminate\Database\Eloquent\Model;

/** A fiscal year of an owner's network; at most one is active. */
class AnneeVente extends Model
{
    protected $table = 'annees_vente';

    protected $fillable = ['owner_id', 'annee', 'is_active'];

    protected $hidden = ['owner_id'];

    protected $casts = [
        'owner_id' => 'integer',
        'annee' => 'integer',
        'is_active' => 'boolean',
    ];

    public function scopeOfNetwork(Builder $query, int $ownerId): Builder
    {
        return $query->where('owner_id', $ownerId);
    }
}
