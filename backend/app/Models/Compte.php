<?php

namespace App\Models;

use Illuminate\Database\Eloquent\Builder;
use Illuminate\Database\Eloquent\Model;

/** An account: a standard one (no boutique) or a boutique's own sub-account. */
class Compte extends Model
{
    protected $fillable = ['boutique_id', 'numero', 'libelle', 'classe', 'type', 'sens_normal', 'is_system'];

    protected $casts = ['boutique_id' => 'integer', 'classe' => 'integer', 'is_system' => 'boolean'];

    protected $hidden = ['created_at', 'updated_at'];

    /** The accounts a boutique sees: the standard chart and its own sub-accounts. */
    public function scopeVisibleTo(Builder $query, Boutique|int $boutique): Builder
    {
        $id = $boutique instanceof Boutique ? $boutique->id : $boutique;

        return $query->where(fn (Builder $q) => $q->whereNull('boutique_id')->orWhere('boutique_id', $id));
    }
}
