<?php

namespace Database\Seeders;

use App\Models\AnneeVente;
use App\Models\Boutique;
use App\Models\Depense;
use App\Models\User;
use App\Services\Cash\CashClosing;
use App\Services\Cash\DayFigures;
use App\Services\Cash\Denominations;
use App\Services\Reports\DailyReports;
use Illuminate\Database\Seeder;

/**
 * The demo's money: the active fiscal year, expenses over the last months of
 * "Korvel Centre", yesterday's cash closing with its report, and the report of
 * an earlier day left open. Runs after the demo sales.
 */
class CashDemoSeeder extends Seeder
{
    /** [days ago, type, amount, mode, beneficiary, reference, description] */
    private const EXPENSES = [
        [150, 'loyer', 150000, 'virement', 'SCI Niarela', 'QUIT-0126', 'Loyer du local'],
        [120, 'salaire', 85000, 'especes', 'Fatoumata Diarra', null, 'Salaire vendeuse'],
        [90, 'électricité', 27500, 'orange_money', 'EDM-SA', 'FACT-EDM-3381', 'Facture bimestrielle'],
        [60, 'achat marchandise', 120000, 'cheque', 'Grossiste Sahel Distribution', 'FACT-2026-089', 'Sucre et huile'],
        [30, 'loyer', 150000, 'virement', 'SCI Niarela', 'QUIT-0226', 'Loyer du local'],
        [12, 'transport', 7500, 'wave', 'Transport Diakité', null, 'Livraison fournisseur'],
        [1, 'transport', 2000, 'especes', 'Taxi moto', 'REC-44', 'Course banque'],
        [0, 'autres', 3500, 'especes', 'Boutique voisine', null, 'Fournitures de bureau'],
    ];

    public function run(): void
    {
        $boutique = Boutique::query()->where('nom', 'Korvel Centre')->firstOrFail();
        $manager = User::query()->where('email', 'gestionnaire@korvel.demo')->firstOrFail();

        AnneeVente::query()->create(['owner_id' => $boutique->owner_id, 'annee' => now()->year, 'is_active' => true]);
        foreach (self::EXPENSES as [$daysAgo, $type, $montant, $mode, $beneficiaire, $reference, $description]) {
            Depense::query()->create([
                'boutique_id' => $boutique->id, 'user_id' => $manager->id, 'type' => $type, 'montant' => $montant, 'mode_paiement' => $mode,
                'beneficiaire' => $beneficiaire, 'reference_piece' => $reference, 'description' => $description,
                'date' => now()->subDays($daysAgo)->toDateString(),
            ]);
        }

        $yesterday = now()->subDay()->toDateString();
        $float = 10000.0;
        app(CashClosing::class)->close($boutique, $manager, [
            'date' => $yesterday,
            'fond_de_caisse' => $float,
            'billetage' => $this->countOf(DayFigures::expectedCash($float, app(DayFigures::class)->of($boutique, $yesterday))),
            'notes_cloture' => 'Caisse remise au gérant.',
        ]);
        app(DailyReports::class)->generate($boutique, now()->subDays(3)->toDateString());
    }

    /** Notes and coins making the amount, largest first, as a balanced drawer would hold. */
    private function countOf(float $amount): array
    {
        $counts = [];
        foreach (Denominations::VALUES as $key => $value) {
            $counts[$key] = intdiv((int) $amount, $value);
            $amount -= $counts[$key] * $value;
        }

        return $counts;
    }
}
