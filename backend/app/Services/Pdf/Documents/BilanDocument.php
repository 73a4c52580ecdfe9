<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Services\Accounting\BalanceSheet;
use App\Services\Accounting\StatementPdf;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;

/** The balance sheet: uses and resources of the period, with the result. */
class BilanDocument implements PdfDocument
{
    private const SECTIONS = [
        ['actif', 'immobilise', 'Actif Immobilisé (Classe 2)', 'Aucune immobilisation enregistrée.'],
        ['actif', 'circulant', 'Actif Circulant (Stocks & Créances)', 'Aucun actif circulant enregistré.'],
        ['actif', 'tresorerie', 'Trésorerie - Actif (Banques, Caisses)', 'Aucune trésorerie active enregistrée.'],
        ['passif', 'capitaux', 'Capitaux Propres & Résultat', 'Aucun capital enregistré.'],
        ['passif', 'circulant', 'Passif Circulant (Dettes Fournisseurs & Tiers)', 'Aucune dette circulante enregistrée.'],
        ['passif', 'tresorerie', 'Trésorerie - Passif (Découverts bancaires)', 'Aucun découvert ou concours bancaire.'],
    ];

    public function __construct(private StatementPdf $pdf, private BalanceSheet $sheet)
    {
    }

    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $period = $this->pdf->period($params, $user);
        $bilan = $this->sheet->of($boutique->id, $period);
        $sections = array_map(fn ($s) => ['titre' => $s[2], 'colonnes' => ['Compte', 'Intitulé', 'Montant Net (FCFA)'], 'nums' => [2],
            'lignes' => array_map(fn ($l) => [$l['numero'], $l['libelle'], $l['net']], $bilan[$s[0]][$s[1]]), 'vide' => $s[3]], self::SECTIONS);

        return $this->pdf->view('Bilan Comptable (SYSCOHADA Révisé)', 'Système Normal UEMOA • '.StatementPdf::exercise($period), $period, $boutique,
            $sections, StatementPdf::fileName('bilan', $period), [
                'Total Actif (Emplois)' => $bilan['actif']['total'],
                'Total Passif (Ressources)' => $bilan['passif']['total'],
                "Contrôle d'Équilibre" => $bilan['equilibre'] ? 'Bilan Parfaitement Équilibré'
                    : 'Écart : '.number_format(abs($bilan['actif']['total'] - $bilan['passif']['total']), 0, ',', ' ').' FCFA',
            ]);
    }
}
