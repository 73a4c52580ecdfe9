<?php

namespace App\Services\Accounting;

/** Charges (class 6 and the charges of class 8) against income (class 7 and the income of class 8). */
class IncomeStatement
{
    public function __construct(private AccountTotals $totals)
    {
    }

    public function of(int $boutiqueId, Period $period): array
    {
        $charges = [];
        $produits = [];
        foreach ($this->totals->of($boutiqueId, $period) as $row) {
            if ($row->classe < 6) {
                continue;
            }
            $isCharge = $row->classe === 6 || ($row->classe === 8 && $row->type === 'charge');
            $montant = $isCharge ? $row->total_debit - $row->total_credit : $row->total_credit - $row->total_debit;
            if ($isCharge) {
                $charges[] = ['numero' => $row->numero, 'libelle' => $row->libelle, 'montant' => $montant];
            } else {
                $produits[] = ['numero' => $row->numero, 'libelle' => $row->libelle, 'montant' => $montant];
            }
        }
        $totalProduits = array_sum(array_column($produits, 'montant'));
        $totalCharges = array_sum(array_column($charges, 'montant'));
        $resultat = $totalProduits - $totalCharges;

        return [
            'total_produits' => $totalProduits,
            'total_charges' => $totalCharges,
            'resultat_net' => $resultat,
            'statut_resultat' => self::status($resultat),
            'charges' => $charges,
            'produits' => $produits,
        ];
    }

    public static function status(int $resultat): string
    {
        return $resultat > 0 ? 'Bénéfice' : ($resultat < 0 ? 'Perte' : 'Équilibre');
    }
}
