<?php

namespace App\Rules;

use App\Models\Compte;
use Illuminate\Contracts\Validation\Rule;

/** An account of the chart the boutique sees: the standard one or its own sub-accounts, never another boutique's. */
class BoutiqueAccount implements Rule
{
    public function __construct(private ?int $boutiqueId)
    {
    }

    public function passes($attribute, $value): bool
    {
        $id = PositiveId::parse($value);

        return $id !== null && $this->boutiqueId !== null
            && Compte::query()->visibleTo($this->boutiqueId)->whereKey($id)->exists();
    }

    public function message(): string
    {
        return "Ce compte n'existe pas dans le plan comptable de la boutique.";
    }
}
