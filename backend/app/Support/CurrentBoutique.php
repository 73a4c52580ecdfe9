<?php

namespace App\Support;

use App\Models\Boutique;
use Symfony\Component\HttpKernel\Exception\HttpException;

/**
 * The boutique a request works in: the one named by X-Boutique-Id, else the
 * boutique of an account bound to one. Every shop query is scoped to it.
 */
class CurrentBoutique
{
    private ?Boutique $boutique = null;

    public function set(?Boutique $boutique): void
    {
        $this->boutique = $boutique;
    }

    public function get(): ?Boutique
    {
        return $this->boutique;
    }

    /** The boutique, or a 400 reply when the request names none. */
    public function require(): Boutique
    {
        if ($this->boutique === null) {
            throw new HttpException(400, 'Aucune boutique sélectionnée. Veuillez choisir une boutique.');
        }

        return $this->boutique;
    }

    public function id(): ?int
    {
        return $this->boutique?->id;
    }
}
