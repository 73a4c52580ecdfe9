<?php

namespace App\Services\Accounting;

use App\Models\Compte;
use App\Models\Ecriture;
use App\Models\User;
use App\Support\WriteTransaction;
use Illuminate\Validation\ValidationException;

/**
 * An entry typed by an accountant. Each line is rounded to whole FCFA first,
 * then debits must equal credits exactly: a gap of half a franc is a gap.
 */
class ManualEntry
{
    public function __construct(private EntryWriter $writer)
    {
    }

    /** @param array $data a validated entry request */
    public function record(int $boutiqueId, array $data, User $user): Ecriture
    {
        $lines = [];
        foreach ($data['lignes'] as $i => $ligne) {
            $debit = (int) round((float) ($ligne['debit'] ?? 0));
            $credit = (int) round((float) ($ligne['credit'] ?? 0));
            if (($debit > 0) === ($credit > 0)) {
                $this->refuse("lignes.$i", 'Chaque ligne porte un montant au débit ou au crédit, pas les deux ni aucun.');
            }
            $lines[] = [(int) $ligne['compte_id'], $debit - $credit];
        }
        $debits = array_sum(array_map(fn ($l) => max(0, $l[1]), $lines));
        $credits = array_sum(array_map(fn ($l) => max(0, -$l[1]), $lines));
        if ($debits !== $credits) {
            $this->refuse('lignes', sprintf('L\'écriture n\'est pas équilibrée : %d FCFA au débit, %d FCFA au crédit.', $debits, $credits));
        }
        $ids = array_unique(array_column($lines, 0));
        $known = Compte::query()->visibleTo($boutiqueId)->whereIn('id', $ids)->pluck('id')->all();
        foreach ($lines as $i => [$compteId]) {
            if (!in_array($compteId, $known, true)) {
                $this->refuse("lignes.$i.compte_id", 'Compte comptable introuvable.');
            }
        }

        return WriteTransaction::run(function () use ($boutiqueId, $data, $user, $lines) {
            $byAccount = [];
            foreach ($lines as [$compteId, $montant]) {
                $byAccount[$compteId] = ($byAccount[$compteId] ?? 0) + $montant;
            }
            $ecriture = $this->writer->write($boutiqueId, $data['journal_code'], $data['date_ecriture'], trim($data['libelle']), $byAccount,
                null, null, $user->id);
            if ($ecriture === null) {
                $this->refuse('lignes', 'Une écriture mouvemente au moins deux comptes différents.');
            }

            return $ecriture->load('lignes.compte', 'journal');
        });
    }

    private function refuse(string $field, string $message): never
    {
        throw ValidationException::withMessages([$field => [$message]]);
    }
}
