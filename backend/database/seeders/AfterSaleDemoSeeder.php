<?php

namespace Database\Seeders;

use App\Models\Boutique;
use App\Models\DetailVente;
use App\Models\Produit;
use App\Models\User;
use App\Models\Vente;
use App\Services\Credit\CreditRepayment;
use App\Services\Sales\SaleCancellation;
use App\Services\Sales\SaleReturn;
use App\Services\Sales\SaleDraft;
use App\Services\Sales\SaleService;
use App\Services\Stock\Transfer;
use Illuminate\Database\Seeder;

/**
 * What happens after the demo's sales in "Korvel Centre": older credit sales
 * with repayments (so the aged balance fills its three buckets), a proforma, a
 * partial return, a cancelled sale, and transfers with "Supérette Korvel" both
 * ways. Recorded through the same services as the screens.
 */
class AfterSaleDemoSeeder extends Seeder
{
    /** [days ago, customer, phone, [[reference, quantity]], down payment, [[days ago, amount, mode]]] */
    private const CREDITS = [
        [75, 'Boubacar Traoré', '76 55 44 33', [['SUC-1KG', 20]], 2000, [[40, 5000, 'Espèces']]],
        [45, 'Awa Koné', '70 12 34 56', [['HUI-1L', 10]], 5000, [[20, 3000, 'Mobile Money']]],
        [10, 'Mariam Sangaré', '65 10 20 30', [['HUI-1L', 1], ['SAV-MAR', 10]], 0, [[3, 2500, 'Chèque']]],
    ];

    public function run(): void
    {
        $centre = Boutique::query()->where('nom', 'Korvel Centre')->firstOrFail();
        $superette = Boutique::query()->where('nom', 'Supérette Korvel')->firstOrFail();
        $vendeur = User::query()->where('email', 'vendeur@korvel.demo')->firstOrFail();
        $gestionnaire = User::query()->where('email', 'gestionnaire@korvel.demo')->firstOrFail();
        $produits = Produit::query()->ofBoutique($centre)->get()->keyBy('reference');

        foreach (self::CREDITS as [$daysAgo, $client, $telephone, $lines, $avance, $repayments]) {
            $vente = $this->sale($centre, $vendeur, $produits, $lines, $daysAgo, [
                'client_nom' => $client, 'client_numero' => $telephone, 'type_paiement' => 'credit',
                'moyen_paiement' => 'credit', 'montant_avance' => $avance, 'montant_recu' => $avance,
            ]);
            foreach ($repayments as [$paidDaysAgo, $montant, $mode]) {
                app(CreditRepayment::class)->record($vente, [
                    'montant' => $montant, 'mode_paiement' => $mode, 'date_paiement' => now()->subDays($paidDaysAgo)->toDateString(),
                    'notes' => $mode === 'Chèque' ? 'Chèque BDM n° 0042' : null,
                ], $gestionnaire);
            }
        }

        $this->sale($centre, $vendeur, $produits, [['SAV-MAR', 50], ['HUI-1L', 5]], 0, [
            'client_nom' => 'Entreprise Sahel BTP', 'client_numero' => '20 21 45 45', 'is_proforma' => true,
        ]);

        $retour = $this->sale($centre, $vendeur, $produits, [['SUC-1KG', 3], ['SAV-MAR', 2]], 2, ['moyen_paiement' => 'wave']);
        app(SaleReturn::class)->apply($retour, ['produits' => $retour->detailVentes()->orderBy('id')->get()
            ->map(fn (DetailVente $l) => ['produit' => ['id' => $l->produit_id], 'quantite' => $l->produit_id === $produits['SUC-1KG']->id ? 1 : $l->quantite,
                'prix_unitaire' => $l->prix_unitaire, 'remise' => 0])->all(), 'remise' => 0], $gestionnaire);

        $annulee = $this->sale($centre, $vendeur, $produits, [['HUI-1L', 2]], 1, []);
        app(SaleCancellation::class)->cancel($annulee, $gestionnaire);

        $transfers = app(Transfer::class);
        $transfers->send($centre, ['boutique_dest_id' => $superette->id, 'note' => 'Réassort du rayon hygiène',
            'articles' => [['produit_id' => $produits['SAV-MAR']->id, 'quantite' => 12]]], $gestionnaire);
        $riz = Produit::query()->ofBoutique($superette)->where('reference', 'RIZ-25')->firstOrFail();
        $transfers->send($superette, ['boutique_dest_id' => $centre->id, 'note' => null,
            'articles' => [['produit_id' => $riz->id, 'quantite' => 4]]], User::query()->where('role', 'admin')->orderBy('id')->firstOrFail());
    }

    private function sale(Boutique $boutique, User $seller, $produits, array $lines, int $daysAgo, array $fields): Vente
    {
        return app(SaleService::class)->record(SaleDraft::fromValidated($fields + [
            'produits' => array_map(fn (array $line) => ['id' => $produits[$line[0]]->id, 'quantite' => $line[1]], $lines),
            'date' => now()->subDays($daysAgo)->setTime(9 + $daysAgo % 8, 30)->toDateTimeString(),
            'type_paiement' => 'contant',
            'moyen_paiement' => 'especes',
        ]), $boutique, $seller);
    }
}
