<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Services\Accounting\StatementPdf;
use App\Services\Accounting\TrialBalance;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;

/** The six-column trial balance. */
class BalanceDocument implements PdfDocument
{
    public function __construct(private StatementPdf $pdf, private TrialBalance $balance)
    {
    }

    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $period = $this->pdf->period($params, $user);
        $balance = $this->balance->of($boutique->id, $period);
        $t = $balance['totaux'];

        return $this->pdf->view('Balance Générale des Comptes (6 Colonnes)', 'Système SYSCOHADA Révisé — UEMOA • '.StatementPdf::exercise($period),
            $period, $boutique, [[
                'colonnes' => ['N° Compte', 'Intitulé du Compte', 'Débit', 'Crédit', 'Solde Débiteur', 'Solde Créditeur'], 'nums' => [2, 3, 4, 5],
                'lignes' => array_map(fn ($c) => array_values($c), $balance['comptes']),
                'total' => ['', 'Totaux Généraux', $t['total_debit'], $t['total_credit'], $t['total_solde_debiteur'], $t['total_solde_crediteur']],
                'vide' => 'Aucun compte mouvementé pour cette période',
            ]], StatementPdf::fileName('balance', $period),
            ['État' => $t['is_equilibree'] ? 'Balance Équilibrée (Débit = Crédit)' : 'Déséquilibre détecté']);
    }
}
