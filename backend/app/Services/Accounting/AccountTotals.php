<?php

namespace App\Services\Accounting;

use Illuminate\Support\Facades\DB;

/** Debit and credit totals per account of a boutique over a period: what every statement is read from. */
class AccountTotals
{
    /** @return list<object{id: int, numero: string, libelle: string, classe: int, type: string, total_debit: int, total_credit: int}> */
    public function of(int $boutiqueId, Period $period): array
    {
        $query = DB::table('ecriture_lignes')
            ->join('ecritures', 'ecritures.id', '=', 'ecriture_lignes.ecriture_id')
            ->join('comptes', 'comptes.id', '=', 'ecriture_lignes.compte_id')
            ->where('ecritures.boutique_id', $boutiqueId)
            ->groupBy('comptes.id', 'comptes.numero', 'comptes.libelle', 'comptes.classe', 'comptes.type')
            ->orderBy('comptes.numero')
            ->selectRaw('comptes.id, comptes.numero, comptes.libelle, comptes.classe, comptes.type,
                SUM(ecriture_lignes.debit) AS total_debit, SUM(ecriture_lignes.credit) AS total_credit');

        return $period->apply($query)->get()->map(function ($row) {
            $row->id = (int) $row->id;
            $row->classe = (int) $row->classe;
            $row->total_debit = (int) $row->total_debit;
            $row->total_credit = (int) $row->total_credit;

            return $row;
        })->all();
    }
}
