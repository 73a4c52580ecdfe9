<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Rules\PositiveId;
use App\Services\Accounting\EntryList;
use App\Services\Accounting\StatementPdf;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;

/** The general journal of a period, filtered as on screen (journal, voucher or label). */
class JournalDocument implements PdfDocument
{
    public function __construct(private StatementPdf $pdf, private EntryList $entries)
    {
    }

    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $period = $this->pdf->period($params, $user);
        $search = is_string($params['search'] ?? null) ? mb_substr($params['search'], 0, 100) : null;
        $lignes = [];
        foreach ($this->entries->query($boutique->id, $period, PositiveId::parse($params['journal_id'] ?? null), $search)->cursor() as $e) {
            foreach ($e->lignes as $l) {
                $lignes[] = [$e->date_ecriture->format('d/m/Y'), $e->numero_piece, $e->journal->code, $l->compte->numero, $l->libelle, $l->debit, $l->credit];
            }
        }
        $total = ['', '', '', '', 'Totaux', array_sum(array_column($lignes, 5)), array_sum(array_column($lignes, 6))];

        return $this->pdf->view('Journal Général des Écritures Comptables', 'Système SYSCOHADA Révisé — UEMOA • '.StatementPdf::exercise($period),
            $period, $boutique, [['colonnes' => ['Date', 'N° Pièce', 'Journal', 'Compte', 'Libellé', 'Débit (FCFA)', 'Crédit (FCFA)'], 'nums' => [5, 6],
                'lignes' => $lignes, 'total' => $total, 'vide' => 'Aucune écriture comptable trouvée']],
            StatementPdf::fileName('journal', $period), [], 'landscape');
    }
}
