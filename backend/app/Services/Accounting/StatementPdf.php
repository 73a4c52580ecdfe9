<?php

namespace App\Services\Accounting;

use App\Models\Boutique;
use App\Models\User;
use App\Services\Pdf\PdfView;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\Validator;

/**
 * What the printed statements share: the accounting roles, the period read
 * from `start_date` and `end_date`, the exercise named by the end date's year
 * (or the span of years, never a year the dates do not give), and one table layout.
 */
class StatementPdf
{
    public function period(array $params, User $user): Period
    {
        abort_unless($user->hasRole(['gestionnaire', 'comptable']), 403, "Vous n'avez pas les permissions nécessaires.");
        $data = Validator::make($params, [
            'start_date' => ['nullable', 'date_format:Y-m-d'],
            'end_date' => ['nullable', 'date_format:Y-m-d', 'after_or_equal:start_date'],
        ], [], ['start_date' => 'date de début', 'end_date' => 'date de fin'])->validate();

        return new Period($data['start_date'] ?? null, $data['end_date'] ?? null);
    }

    public static function exercise(Period $period): string
    {
        if ($period->fin !== null) {
            return 'Exercice '.substr($period->fin, 0, 4);
        }
        if ($period->debut === null) {
            return 'Toutes périodes';
        }
        $from = substr($period->debut, 0, 4);
        $to = now()->format('Y');

        return 'Exercice '.($from === $to ? $from : "$from-$to");
    }

    public static function span(Period $period): string
    {
        $day = fn (?string $d) => $d === null ? null : Carbon::parse($d)->format('d/m/Y');

        return 'Période : '.($day($period->debut) ?? 'Origine').' au '.($day($period->fin) ?? now()->format('d/m/Y'));
    }

    /**
     * @param list<array{titre?: string, colonnes: list<string>, lignes: list<list<string|int|float>>, total?: list<string|int|float>, vide?: string}> $sections
     *        numbers are right-aligned and shown with French grouping ("-" for 0)
     */
    public function view(string $titre, string $exerciceLine, Period $period, Boutique $boutique, array $sections, string $fileName,
        array $resume = [], string $orientation = 'portrait'): PdfView
    {
        return new PdfView('pdf.comptabilite.etat', [
            'titre' => $titre,
            'exercice' => $exerciceLine,
            'periode' => self::span($period),
            'boutique' => $boutique,
            'sections' => $sections,
            'resume' => $resume,
            'date' => now(),
        ], $fileName, 'a4', $orientation);
    }

    /** "journal-2026.pdf", or "journal-toutes-periodes.pdf" when no year is given. */
    public static function fileName(string $prefix, Period $period): string
    {
        $exercise = self::exercise($period);

        return $prefix.'-'.($exercise === 'Toutes périodes' ? 'toutes-periodes' : substr($exercise, 9)).'.pdf';
    }
}
