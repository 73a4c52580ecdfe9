<?php

namespace App\Models\Concerns;

use App\Models\Boutique;
use Illuminate\Database\Eloquent\Builder;
use Illuminate\Database\Eloquent\Relations\BelongsTo;

/** Shop data: every such table carries boutique_id and is read through ofBoutique(). */
trait BelongsToBoutique
{
    public function boutique(): BelongsTo
    {
        return $this->belongsTo(Boutique::class);
    }

    public function scopeOfBoutique(Builder $query, Boutique|int $boutique): Builder
    {
        return $query->where($this->qualifyColumn('boutique_id'), $boutique instanceof Boutique ? $boutique->id : $boutique);
    }
}
