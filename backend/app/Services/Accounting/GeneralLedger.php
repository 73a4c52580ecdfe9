<?php

namespace App\Services\Accounting;

use Illuminate\Support\Facades\DB;

/** Each account's lines in date order with the running balance (positive = debit). */
class GeneralLedger
{
    public function of(int $boutiqueId, Period $period, ?int $compteId = null): array
    {
        $query = DB::table('ecriture_lignes')
            ->join('ecritures', 'ecritures.id', '=', 'ecriture_lignes.ecriture_id')
            ->join('journaux', 'journaux.id', '=', 'ecritures.journal_id')
            ->join('comptes', 'comptes.id', '=', 'ecriture_lignes.compte_id')
            ->where('ecritures.boutique_id', $boutiqueId)
            ->when($compteId, fn ($q) => $q->where('ecriture_lignes.compte_id', $compteId))
            ->orderBy('comptes.numero')->orderBy('ecritures.date_ecriture')->orderBy('ecritures.id')->orderBy('ecriture_lignes.id')
            ->select('comptes.id AS compte_id', 'comptes.numero', 'comptes.libelle AS compte_libelle', 'ecritures.date_ecriture',
                'ecritures.numero_piece', 'journaux.code', 'ecriture_lignes.libelle', 'ecriture_lignes.debit', 'ecriture_lignes.credit');
        $accounts = [];
        foreach ($period->apply($query)->cursor() as $line) {
            $account = &$accounts[$line->compte_id];
            $account ??= ['compte' => ['id' => (int) $line->compte_id, 'numero' => $line->numero, 'libelle' => $line->compte_libelle],
                'total_debit' => 0, 'total_credit' => 0, 'solde_final' => 0, 'mouvements' => []];
            $debit = (int) $line->debit;
            $credit = (int) $line->credit;
            $account['total_debit'] += $debit;
            $account['total_credit'] += $credit;
            $account['solde_final'] += $debit - $credit;
            $account['mouvements'][] = [
                'date' => substr((string) $line->date_ecriture, 0, 10),
                'numero_piece' => $line->numero_piece,
                'journal' => $line->code,
                'libelle' => $line->libelle,
                'debit' => $debit,
                'credit' => $credit,
                'solde_progressif' => $account['solde_final'],
            ];
            unset($account);
        }

        return array_values($accounts);
    }
}
