<?php

namespace Database\Seeders;

use App\Models\Boutique;
use App\Models\Categorie;
use App\Models\Produit;
use App\Models\User;
use App\Services\Sales\SaleDraft;
use App\Services\Sales\SaleService;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use Illuminate\Database\Seeder;
use Illuminate\Support\Carbon;

/**
 * The food shop's fresh goods (expiring within three days, within the month,
 * far off), more books with authors and ISBNs, and a few counter sales in the
 * food shop, the bookshop, the hardware and the accessories boutiques, so
 * their dashboards show real lines. Runs after the demo catalogue.
 */
class FoodBookHardwareDemoSeeder extends Seeder
{
    /** boutique => category => [name, reference, purchase, sale price, quantity, config] */
    private const PRODUCTS = [
        'Supérette Korvel' => [
            'Produits frais' => [
                ['Lait caillé 1L', 'LAC-1L', 700, 1000, 3, ['date_expiration' => '+1 day', 'num_lot' => 'LC-0412', 'unite_mesure' => 'L', 'temperature_stockage' => '+4°C', 'est_perissable' => true]],
                ['Pain de mie 500g', 'PAI-500', 650, 950, 10, ['date_expiration' => '+2 days', 'num_lot' => 'PM-88', 'unite_mesure' => 'Unité', 'temperature_stockage' => 'Sec', 'est_perissable' => true]],
                ['Fromage fondu 8 portions', 'FRO-8P', 1200, 1700, 18, ['date_expiration' => '+20 days', 'num_lot' => 'FF-203', 'unite_mesure' => 'Pack', 'temperature_stockage' => '+6°C', 'est_perissable' => true]],
            ],
            'Conserves' => [
                ['Concentré de tomate 400g', 'TOM-400', 450, 700, 60, ['date_expiration' => '+400 days', 'num_lot' => 'CT-19', 'unite_mesure' => 'Carton', 'temperature_stockage' => 'Sec', 'est_perissable' => false]],
            ],
        ],
        'Librairie Korvel' => [
            'Romans' => [
                ["Sous l'orage", 'LIV-ORAGE', 2000, 3500, 10, ['auteur' => 'Seydou Badian', 'isbn' => '978-2-7087-1234-8', 'editeur' => 'Présence Africaine', 'annee_edition' => '1963', 'type_ouvrage' => 'Livre']],
                ["L'Enfant noir", 'LIV-ENFANT', 2200, 3800, 6, ['auteur' => 'Camara Laye', 'isbn' => '9782847201147', 'editeur' => 'Pocket', 'annee_edition' => '1953', 'type_ouvrage' => 'Livre']],
            ],
            'Essais' => [
                ["Les Contes d'Amadou Koumba", 'LIV-KOUMBA', 2500, 4200, 5, ['auteur' => 'Birago Diop', 'isbn' => null, 'editeur' => 'Présence Africaine', 'annee_edition' => '1947', 'type_ouvrage' => 'Livre']],
            ],
        ],
    ];

    /** boutique => [days ago, [[reference, quantity], ...], payment] */
    private const SALES = [
        'Supérette Korvel' => [[1, [['YAO-500', 2], ['RIZ-25', 1]], 'especes'], [0, [['FRO-8P', 1], ['PAI-500', 2]], 'wave']],
        'Librairie Korvel' => [[2, [['CAH-200', 10]], 'especes'], [0, [['LIV-AVAMB', 1], ['LIV-ORAGE', 2]], 'orange_money']],
        'Quincaillerie Korvel' => [[1, [['CIM-50', 5], ['REF-MART-01', 1]], 'especes']],
        'Korvel Accessoires' => [[0, [['CEI-HOM', 1]], 'carte']],
    ];

    public function run(): void
    {
        $boutiques = Boutique::query()->whereIn('nom', array_keys(self::SALES))->get()->keyBy('nom');
        $owner = User::query()->where('role', 'admin')->orderBy('id')->firstOrFail();
        foreach (self::PRODUCTS as $nom => $categories) {
            $this->shelve($boutiques[$nom], $categories);
        }
        foreach (self::SALES as $nom => $sales) {
            $produits = Produit::query()->ofBoutique($boutiques[$nom])->get()->keyBy('reference');
            foreach ($sales as [$daysAgo, $lines, $moyen]) {
                $total = array_sum(array_map(fn (array $l) => $produits[$l[0]]->prix_detail * $l[1], $lines));
                app(SaleService::class)->record(SaleDraft::fromValidated([
                    'produits' => array_map(fn (array $l) => ['id' => $produits[$l[0]]->id, 'quantite' => $l[1]], $lines),
                    'date' => now()->subDays($daysAgo)->setTime(9 + $daysAgo, 30)->toDateTimeString(),
                    'type_paiement' => 'contant',
                    'moyen_paiement' => $moyen,
                    'montant_recu' => $total,
                ]), $boutiques[$nom], $owner);
            }
        }
    }

    private function shelve(Boutique $boutique, array $categories): void
    {
        $stock = app(StockService::class);
        foreach ($categories as $categoryName => $products) {
            $categorie = Categorie::query()->firstOrCreate(['boutique_id' => $boutique->id, 'nom' => $categoryName]);
            foreach ($products as [$nom, $reference, $achat, $prix, $quantite, $config]) {
                if (isset($config['date_expiration'])) {
                    $config['date_expiration'] = Carbon::parse($config['date_expiration'])->toDateString();
                }
                $produit = Produit::query()->create([
                    'boutique_id' => $boutique->id, 'categorie_id' => $categorie->id, 'nom' => $nom, 'reference' => $reference,
                    'prix_achat' => $achat, 'prix_vente' => $prix, 'prix_detail' => $prix, 'prix_master' => $prix,
                    'quantite' => $quantite, 'config' => $config,
                ]);
                $stock->stockOf($produit, $boutique)->update(['prix_vente' => $prix, 'prix_achat' => $achat]);
                $stock->move($produit, $boutique, $quantite, MouvementType::AJOUT, new StockChange(null, 'Stock initial', null, now()->subDays(10)));
            }
        }
    }
}
