<?php

namespace App\Services\Reports;

use App\Models\Boutique;
use App\Models\RapportJournalier;
use App\Services\Cash\DayFigures;
use App\Support\WriteTransaction;

/**
 * Builds the daily report of a boutique: one per day, recomputed on request
 * until the cash register is closed, after which its figures stay as closed.
 */
class DailyReports
{
    public function __construct(private DayFigures $figures)
    {
    }

    public function generate(Boutique $boutique, string $date): RapportJournalier
    {
        return WriteTransaction::run(function () use ($boutique, $date) {
            $report = $this->find($boutique, $date);

            return $report?->isClosed() ? $report : $this->record($boutique, $date, $this->figures->of($boutique, $date));
        });
    }

    /** Writes the day's report, creating it on the first write. Runs inside the caller's transaction. */
    public function record(Boutique $boutique, string $date, array $attributes): RapportJournalier
    {
        $report = $this->find($boutique, $date);
        if ($report === null) {
            return RapportJournalier::query()->create(['boutique_id' => $boutique->id, 'date' => $date] + $attributes)->refresh();
        }
        $report->update($attributes);

        return $report;
    }

    public function find(Boutique $boutique, string $date): ?RapportJournalier
    {
        return RapportJournalier::query()->ofBoutique($boutique)->whereDate('date', $date)->first();
    }

    /** The page of reports, newest day first, optionally between two days. */
    public function page(Boutique $boutique, ?string $from, ?string $to, int $perPage)
    {
        return RapportJournalier::query()
            ->ofBoutique($boutique)
            ->with('boutique')
            ->when($from, fn ($q) => $q->whereDate('date', '>=', $from))
            ->when($to, fn ($q) => $q->whereDate('date', '<=', $to))
            ->orderByDesc('date')
            ->orderByDesc('id')
            ->paginate($perPage);
    }
}
