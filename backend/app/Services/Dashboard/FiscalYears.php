<?php

namespace App\Services\Dashboard;

use App\Models\AnneeVente;
use App\Support\WriteTransaction;

/**
 * The fiscal years of an owner's network. At most one is active: activating a
 * year closes the one that was active. A year is a filter over dates, so
 * deleting it leaves sales and entries alone.
 */
class FiscalYears
{
    public function list(int $ownerId): array
    {
        return AnneeVente::query()->ofNetwork($ownerId)->orderByDesc('annee')->get()->all();
    }

    public function active(int $ownerId): ?int
    {
        return AnneeVente::query()->ofNetwork($ownerId)->where('is_active', true)->value('annee');
    }

    public function create(int $ownerId, int $annee, bool $active): AnneeVente
    {
        return WriteTransaction::run(function () use ($ownerId, $annee, $active) {
            abort_if(AnneeVente::query()->ofNetwork($ownerId)->where('annee', $annee)->exists(), 409,
                "L'exercice $annee existe déjà.");
            if ($active) {
                $this->closeActive($ownerId);
            }

            return AnneeVente::query()->create(['owner_id' => $ownerId, 'annee' => $annee, 'is_active' => $active]);
        });
    }

    public function toggle(int $ownerId, int $id): AnneeVente
    {
        return WriteTransaction::run(function () use ($ownerId, $id) {
            $year = AnneeVente::query()->ofNetwork($ownerId)->findOrFail($id);
            if (!$year->is_active) {
                $this->closeActive($ownerId);
            }
            $year->update(['is_active' => !$year->is_active]);

            return $year;
        });
    }

    public function delete(int $ownerId, int $id): void
    {
        AnneeVente::query()->ofNetwork($ownerId)->findOrFail($id)->delete();
    }

    private function closeActive(int $ownerId): void
    {
        AnneeVente::query()->ofNetwork($ownerId)->where('is_active', true)->update(['is_active' => false]);
    }
}
