<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Services\Accounting\IncomeStatement;
use App\Services\Accounting\StatementPdf;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;

/** The income statement: charges, income and the net result. */
class CompteResultatDocument implements PdfDocument
{
    public function __construct(private StatementPdf $pdf, private IncomeStatement $income)
    {
    }

    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $period = $this->pdf->period($params, $user);
        $r = $this->income->of($boutique->id, $period);
        $table = fn (string $titre, array $rows, int $total, string $vide) => ['titre' => $titre, 'colonnes' => ['Compte', 'Intitulé', 'Montant (FCFA)'],
            'nums' => [2], 'lignes' => array_map(fn ($l) => [$l['numero'], $l['libelle'], $l['montant']], $rows), 'total' => ['', 'Total', $total], 'vide' => $vide];

        return $this->pdf->view('Compte de Résultat (SYSCOHADA Révisé)', 'Système Normal UEMOA • '.StatementPdf::exercise($period), $period, $boutique, [
            $table("Charges d'Exploitation (Classe 6)", $r['charges'], $r['total_charges'], 'Aucune charge comptabilisée sur cette période.'),
            $table("Produits d'Exploitation (Classe 7)", $r['produits'], $r['total_produits'], 'Aucun produit comptabilisé sur cette période.'),
        ], StatementPdf::fileName('compte-resultat', $period), [
            'Total Produits (Classe 7)' => $r['total_produits'],
            'Total Charges (Classe 6)' => $r['total_charges'],
            'Résultat Net ('.$r['statut_resultat'].')' => $r['resultat_net'],
        ]);
    }
}
