<?php

namespace App\Services\Reports;

use App\Models\RapportJournalier;
use App\Services\Pdf\FrenchFormat;
use Illuminate\Support\Carbon;

/**
 * The day's summary as a WhatsApp click-to-chat link. No number is set: the
 * user picks the contact in WhatsApp, so the backend sends nothing itself.
 */
final class WhatsAppSummary
{
    public static function link(RapportJournalier $report): string
    {
        return 'https://wa.me/?text='.rawurlencode(self::text($report));
    }

    public static function text(RapportJournalier $report): string
    {
        $lines = [
            '*'.($report->isClosed() ? 'Clôture de caisse' : 'Rapport journalier').' — '.$report->boutique->nom.'*',
            'Journée du '.Carbon::parse($report->date)->format('d/m/Y'),
            sprintf('Ventes : %d pour %s', $report->nombre_ventes, FrenchFormat::fcfa($report->total_ventes)),
            '• Espèces : '.FrenchFormat::fcfa($report->ventes_especes),
            '• Mobile Money : '.FrenchFormat::fcfa($report->orange_money + $report->moov_money + $report->wave),
            '• Crédit : '.FrenchFormat::fcfa($report->ventes_credit),
            sprintf('Dépenses : %d pour %s', $report->nombre_depenses, FrenchFormat::fcfa($report->total_depenses)),
            'Bénéfice net : '.FrenchFormat::fcfa($report->benefice_net),
        ];
        if ($report->isClosed()) {
            $lines[] = 'Espèces comptées : '.FrenchFormat::fcfa((float) $report->total_especes_physique);
            $lines[] = 'Écart de caisse : '.($report->ecart_caisse > 0 ? '+' : '').FrenchFormat::fcfa($report->ecart_caisse);
        }

        return implode("\n", $lines);
    }
}
