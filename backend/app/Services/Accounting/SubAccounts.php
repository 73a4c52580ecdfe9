<?php

namespace App\Services\Accounting;

use App\Models\Compte;
use App\Support\WriteTransaction;
use Illuminate\Validation\ValidationException;

/**
 * A boutique's own sub-account: its number starts with its class digit,
 * extends an account it can see (571101 under 571) and is not taken yet.
 */
class SubAccounts
{
    /** @param array $data a validated sub-account request */
    public function create(int $boutiqueId, array $data): Compte
    {
        return WriteTransaction::run(function () use ($boutiqueId, $data) {
            $numero = $data['numero'];
            if ((int) $numero[0] !== (int) $data['classe']) {
                $this->refuse(sprintf('Le numéro d\'un compte de classe %d commence par %d.', $data['classe'], $data['classe']));
            }
            $visible = Compte::query()->visibleTo($boutiqueId);
            if ((clone $visible)->where('numero', $numero)->exists()) {
                $this->refuse("Le compte $numero existe déjà.");
            }
            $parents = [];
            for ($n = strlen($numero) - 1; $n >= 2; $n--) {
                $parents[] = substr($numero, 0, $n);
            }
            if ($parents === [] || !(clone $visible)->whereIn('numero', $parents)->exists()) {
                $this->refuse('Un sous-compte prolonge le numéro d\'un compte existant (ex : 571101 sous 571).');
            }

            return Compte::query()->create([
                'boutique_id' => $boutiqueId,
                'numero' => $numero,
                'libelle' => trim($data['libelle']),
                'classe' => (int) $data['classe'],
                'type' => $data['type'],
                'sens_normal' => $data['sens_normal'],
                'is_system' => false,
            ]);
        });
    }

    private function refuse(string $message): never
    {
        throw ValidationException::withMessages(['numero' => [$message]]);
    }
}
