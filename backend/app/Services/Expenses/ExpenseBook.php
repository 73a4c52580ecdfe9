<?php

namespace App\Services\Expenses;

use App\Models\Boutique;
use App\Models\Depense;
use App\Models\User;
use App\Services\Accounting\LedgerPosting;
use App\Services\Cash\CashClosing;
use Illuminate\Support\Carbon;
use App\Support\WriteTransaction;

/**
 * Records the boutique's expenses. A closed day's cash figures are frozen, so
 * an expense dated on a closed day can no longer be added, changed or removed.
 */
class ExpenseBook
{
    public function create(Boutique $boutique, User $user, array $data): Depense
    {
        return WriteTransaction::run(function () use ($boutique, $user, $data) {
            $this->refuseClosedDay($boutique, $data['date']);

            return tap(Depense::query()->create($data + ['boutique_id' => $boutique->id, 'user_id' => $user->id]), fn (Depense $d) => app(LedgerPosting::class)->expense($d));
        });
    }

    public function update(Depense $depense, array $data): Depense
    {
        return WriteTransaction::run(function () use ($depense, $data) {
            $this->refuseClosedDay($depense->boutique_id, (string) $depense->date);
            $this->refuseClosedDay($depense->boutique_id, $data['date']);
            $depense->update($data);
            app(LedgerPosting::class)->expense($depense);

            return $depense;
        });
    }

    public function delete(Depense $depense): void
    {
        WriteTransaction::run(function () use ($depense) {
            $this->refuseClosedDay($depense->boutique_id, (string) $depense->date);
            app(LedgerPosting::class)->expense($depense, true);
            $depense->delete();
        });
    }

    private function refuseClosedDay(Boutique|int $boutique, string $date): void
    {
        abort_if(CashClosing::isClosed($boutique, $date), 409, sprintf(
            'La caisse du %s est clôturée : ses dépenses ne peuvent plus être ajoutées, modifiées ni supprimées.',
            Carbon::parse($date)->format('d/m/Y')
        ));
    }
}
