<?php

namespace App\Services\Accounting;

use App\Models\Ecriture;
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
                ->where('numero_piece', 'like', '%'.addcslashes($search, '%_\\').'%')
                ->orWhereRaw('lower(libelle) like ?', ['%'.mb_strtolower(addcslashes($search, '%_\\')).'%'])));

        return $period->apply($query, 'date_ecriture')->orderByDesc('date_ecriture')->orderByDesc('id');
    }

    public function page(int $boutiqueId, Period $period, ?int $journalId, ?string $search, int $page): LengthAwarePaginator
    {
        return $this->query($boutiqueId, $period, $journalId, $search)->paginate(self::PER_PAGE, ['*'], 'page', $page);
    }
}
