<?php

namespace App\Services\Accounting;

use Illuminate\Database\Query\Builder;

/** A span of entry dates; an empty bound is open (from the origin, up to today and beyond). */
final class Period
{
    public function __construct(public readonly ?string $debut = null, public readonly ?string $fin = null)
    {
    }

    public static function fromRequest(array $params): self
    {
        return new self($params['date_debut'] ?? null ?: null, $params['date_fin'] ?? null ?: null);
    }

    public function apply(Builder|\Illuminate\Database\Eloquent\Builder $query, string $column = 'ecritures.date_ecriture'): Builder|\Illuminate\Database\Eloquent\Builder
    {
        return $query
            ->when($this->debut, fn ($q) => $q->where($column, '>=', $this->debut))
            ->when($this->fin, fn ($q) => $q->where($column, '<=', $this->fin));
    }
}
