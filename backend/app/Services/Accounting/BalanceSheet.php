<?php

namespace App\Services\Accounting;

/**
 * The balance sheet of the same period as the income statement: each account
 * of classes 1 to 5 on the side of its balance (a debit balance is a use, a
 * credit balance a resource), and the period's net result with the equity.
 * Since every entry balances, assets equal liabilities plus the result.
 */
class BalanceSheet
{
    public function __construct(private AccountTotals $totals, private IncomeStatement $income)
    {
    }

    public function of(int $boutiqueId, Period $period): array
    {
        $actif = ['immobilise' => [], 'circulant' => [], 'tresorerie' => []];
        $passif = ['capitaux' => [], 'circulant' => [], 'tresorerie' => []];
        foreach ($this->totals->of($boutiqueId, $period) as $row) {
            $solde = $row->total_debit - $row->total_credit;
            if ($row->classe > 5 || $solde === 0) {
                continue;
            }
            if ($solde > 0) {
                $section = match ($row->classe) { 2 => 'immobilise', 5 => 'tresorerie', default => 'circulant' };
                $actif[$section][] = ['numero' => $row->numero, 'libelle' => $row->libelle, 'net' => $solde];
            } else {
                $section = match ($row->classe) { 1 => 'capitaux', 5 => 'tresorerie', default => 'circulant' };
                $passif[$section][] = ['numero' => $row->numero, 'libelle' => $row->libelle, 'net' => -$solde];
            }
        }
        $resultat = $this->income->of($boutiqueId, $period)['resultat_net'];
        if ($resultat !== 0) {
            $passif['capitaux'][] = $resultat > 0
                ? ['numero' => '131', 'libelle' => 'Résultat net : Bénéfice', 'net' => $resultat]
                : ['numero' => '139', 'libelle' => 'Résultat net : Perte', 'net' => $resultat];
        }
        $total = fn (array $sections) => array_sum(array_map(fn (array $rows) => array_sum(array_column($rows, 'net')), $sections));
        $actif['total'] = $total($actif);
        $passif['total'] = $total(array_intersect_key($passif, array_flip(['capitaux', 'circulant', 'tresorerie'])));

        return ['actif' => $actif, 'passif' => $passif, 'resultat_net' => $resultat, 'equilibre' => $actif['total'] === $passif['total']];
    }
}
