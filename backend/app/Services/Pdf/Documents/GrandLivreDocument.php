<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Rules\BoutiqueAccount;
use App\Rules\PositiveId;
use App\Services\Accounting\GeneralLedger;
use App\Services\Accounting\StatementPdf;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\Validator;

/** The general ledger: one table per account with its running balance. */
class GrandLivreDocument implements PdfDocument
{
    public function __construct(private StatementPdf $pdf, private GeneralLedger $ledger)
    {
    }

    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $period = $this->pdf->period($params, $user);
        Validator::make($params, ['compte_id' => ['nullable', 'bail', new PositiveId(), new BoutiqueAccount($boutique->id)]], [], ['compte_id' => 'compte'])->validate();
        $sections = array_map(fn (array $compte) => [
            'titre' => $compte['compte']['numero'].' - '.$compte['compte']['libelle'].' • Solde : '
                .number_format(abs($compte['solde_final']), 0, ',', ' ').' '.($compte['solde_final'] >= 0 ? 'Débiteur' : 'Créditeur'),
            'colonnes' => ['Date', 'N° Pièce', 'Journal', "Libellé de l'écriture", 'Débit (FCFA)', 'Crédit (FCFA)', 'Solde Progressif'],
            'nums' => [4, 5, 6],
            'lignes' => array_map(fn ($m) => [Carbon::parse($m['date'])->format('d/m/Y'), $m['numero_piece'], $m['journal'], $m['libelle'],
                $m['debit'], $m['credit'], number_format($m['solde_progressif'], 0, ',', ' ')], $compte['mouvements']),
            'total' => ['', '', '', 'Totaux', $compte['total_debit'], $compte['total_credit'], ''],
        ], $this->ledger->of($boutique->id, $period, PositiveId::parse($params['compte_id'] ?? null)));
        $sections = $sections ?: [['colonnes' => ['Compte'], 'lignes' => [], 'vide' => 'Aucun mouvement enregistré pour la période sélectionnée']];

        return $this->pdf->view('Grand Livre des Comptes (SYSCOHADA Révisé)', 'Système UEMOA • '.StatementPdf::exercise($period),
            $period, $boutique, $sections, StatementPdf::fileName('grand-livre', $period), [], 'landscape');
    }
}
