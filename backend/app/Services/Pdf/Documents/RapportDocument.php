<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\Depense;
use App\Models\RapportJournalier;
use App\Models\User;
use App\Services\Cash\Denominations;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;
use Illuminate\Support\Carbon;

/** The A4 daily report (`id` is the report id), with the day's cash closing when there is one. */
class RapportDocument implements PdfDocument
{
    /** Who may read a report: the managers, and the cashiers who close the day. */
    public const ROLES = ['gestionnaire', 'vendeur'];

    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        abort_unless($user->hasRole(self::ROLES), 403, "Vous n'avez pas accès aux rapports journaliers.");

        return $this->ofReport(RapportJournalier::query()->ofBoutique($boutique)->findOrFail($id));
    }

    public function ofReport(RapportJournalier $report): PdfView
    {
        $closing = $report->cloture()->with('user')->first();
        $date = Carbon::parse($report->date);

        return new PdfView('pdf.rapport', [
            'rapport' => $report,
            'boutique' => $report->boutique,
            'cloture' => $closing,
            'jour' => ucfirst($date->locale('fr')->isoFormat('dddd D MMMM YYYY')),
            'depenses' => Depense::query()->ofBoutique($report->boutique_id)->whereDate('date', $date->toDateString())->orderBy('id')->get(),
            'billetage' => $closing ? Denominations::counts($closing->billetage ?? []) : [],
            'valeurs' => Denominations::VALUES,
        ], 'rapport-'.$date->toDateString().'.pdf');
    }
}
