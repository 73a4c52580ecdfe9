<?php

namespace App\Services\Accounting;

use App\Models\Ecriture;
use App\Support\Like;
use Illuminate\Contracts\Pagination\LengthAwarePaginator;
use Illuminate\Database\Eloquent\Builder;

/** The general journal: entries with their lines, newest first, filtered by journal, dates and voucher or label. */
class EntryList
{
    public const PER_PAGE = 50;

    public function query(int $boutiqueId, Period $period, ?int $journalId, ?string $search): Builder
    {
        $search = trim((string) $search);
        $query = Ecriture::query()->ofBoutique($boutiqueId)
            ->with(['journal', 'lignes.compte'])
            ->when($journalId, fn ($q) => $q->where('journal_id', $journalId))
            ->when($search !== '', fn ($q) => $q->where(fn ($w) => $w
                ->whereRaw(Like::condition('numero_piece'), ['%'.Like::escape($search).'%'])
                ->orWhereRaw(Like::condition('libelle'), ['%'.Like::escape($search).'%'])));

        return $period->apply($query, 'date_ecriture')->orderByDesc('date_ecriture')->orderByDesc('id');
    }

    public function page(int $boutiqueId, Period $period, ?int $journalId, ?string $search, int $page): LengthAwarePaginator
    {
        return $this->query($boutiqueId, $period, $journalId, $search)->paginate(self::PER_PAGE, ['*'], 'page', $page);
    }
}
