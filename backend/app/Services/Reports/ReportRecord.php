<?php

namespace App\Services\Reports;

use App\Models\RapportJournalier;

/** A daily report as the screens read it, with its boutique's name and currency. */
final class ReportRecord
{
    public static function of(RapportJournalier $report): array
    {
        $boutique = $report->boutique;

        return $report->attributesToArray() + [
            'boutique' => ['id' => $boutique->id, 'nom' => $boutique->nom, 'devise' => $boutique->devise ?: 'FCFA'],
        ];
    }
}
