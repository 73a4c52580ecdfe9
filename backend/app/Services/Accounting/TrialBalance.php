<?php

namespace App\Services\Accounting;

/** The six-column trial balance: movements and closing balances per account, and whether it balances. */
class TrialBalance
{
    public function __construct(private AccountTotals $totals)
    {
    }

    public function of(int $boutiqueId, Period $period): array
    {
        $comptes = array_map(fn ($row) => [
            'numero' => $row->numero,
            'libelle' => $row->libelle,
            'total_debit' => $row->total_debit,
            'total_credit' => $row->total_credit,
            'solde_debiteur' => max(0, $row->total_debit - $row->total_credit),
            'solde_crediteur' => max(0, $row->total_credit - $row->total_debit),
        ], $this->totals->of($boutiqueId, $period));
        $sum = fn (string $key) => array_sum(array_column($comptes, $key));
        $totaux = [
            'total_debit' => $sum('total_debit'),
            'total_credit' => $sum('total_credit'),
            'total_solde_debiteur' => $sum('solde_debiteur'),
            'total_solde_crediteur' => $sum('solde_crediteur'),
        ];
        $totaux['is_equilibree'] = $totaux['total_debit'] === $totaux['total_credit']
            && $totaux['total_solde_debiteur'] === $totaux['total_solde_crediteur'];

        return ['comptes' => $comptes, 'totaux' => $totaux];
    }
}
