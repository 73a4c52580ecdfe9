<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Services\Accounting\StatementPdf;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;
use App\Services\Turnover\StockJournal;
use Illuminate\Support\Carbon;

/** The stock-movement audit report of a period. */
class InventaireDocument implements PdfDocument
{
    public function __construct(private StatementPdf $pdf, private StockJournal $journal)
    {
    }

    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $period = $this->pdf->period($params, $user);
        $reply = $this->journal->of($boutique, $period->debut, $period->fin);
        $lignes = [];
        foreach ($reply['items'] as $item) {
            $lignes[] = match (true) {
                $item['isGroup'] ?? false => [($item['isReturn'] ? 'RET-' : 'TRANS-').str_pad((string) $item['vente_id'], 4, '0', STR_PAD_LEFT),
                    $this->day($item['date']), 'Transaction '.($item['isReturn'] ? 'de Retour' : 'Groupée'), (string) $item['description'],
                    ($item['isReturn'] ? '+' : '-').$item['totalQuantite'], (float) $item['totalRemise'], (float) $item['impactNet']],
                ($item['type'] ?? '') === 'paiement' => ['PAY-'.str_pad((string) $item['id'], 4, '0', STR_PAD_LEFT), $this->day($item['date_paiement']),
                    'Règlement Crédit', 'Vente #'.$item['vente_id'].' - '.$item['mode_paiement'], '', 0, (float) $item['montant']],
                default => ['MOV-'.str_pad((string) $item['id'], 4, '0', STR_PAD_LEFT), $this->day($item['created_at']), (string) $item['produit']['nom'],
                    (string) $item['description'], ($item['type'] === 'ajout' ? '+' : '-').$item['quantite'], 0, (float) $item['impactNet']],
            };
        }
        $s = $reply['stats'];
        $fin = $period->fin ?? now()->toDateString();

        return $this->pdf->view("Rapport d'Audit Journalier", "Journal d'Inventaire & Mouvements de Stock", $period, $boutique, [[
            'colonnes' => ['Réf', 'Date', 'Article', 'Nature / Motif', 'Qté', 'Remise', 'Impact'], 'nums' => [5, 6], 'lignes' => $lignes,
            'vide' => 'Aucun mouvement sur cette période.',
        ]], 'Inventaire_'.($period->debut ?? 'tous').'_'.$fin.'.pdf', [
            'Total Entrées' => number_format((float) $s['totalEntrees'], 0, ',', ' '),
            'Total Sorties' => number_format((float) $s['totalSorties'], 0, ',', ' '),
            'Valeur Entrante' => (float) $s['valeurAchatEntrante'],
            'Variation Nette' => (float) $s['valeurVenteSortante'] - (float) $s['valeurAchatEntrante'],
        ], 'landscape');
    }

    private function day(string $date): string
    {
        return Carbon::parse($date)->format('d/m/Y H:i');
    }
}
