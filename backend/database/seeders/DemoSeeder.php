<?php

namespace Database\Seeders;

use App\Models\Boutique;
use App\Models\Categorie;
use App\Models\Client;
use App\Models\Nature;
use App\Models\Produit;
use App\Models\User;
use App\Services\Accounting\Backfill;
use App\Services\Sales\SaleDraft;
use App\Services\Sales\SaleService;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use Illuminate\Database\Seeder;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\DB;
use Illuminate\Support\Facades\Hash;

/**
 * Demo network for trying the program and for the end-to-end tests: one
 * boutique per nature, an account per role, products, customers and sales.
 * Never part of a real first run (see scripts/backend-demo-db.sh).
 */
class DemoSeeder extends Seeder
{
    private const BOUTIQUES = [
        'default' => ['Korvel Centre', 'ACI 2000, Bamako', '20 22 00 01', '#6b3afd'],
        'vetement' => ['Korvel Mode', 'Marché Rose, Bamako', '20 22 00 02', '#ec4899'],
        'carburant' => ['Station Korvel Sébénikoro', 'Route de Guinée, Sébénikoro', '20 22 00 03', '#f97316'],
        'alimentation' => ['Supérette Korvel', 'Hamdallaye, Bamako', '20 22 00 04', '#10b981'],
        'quincaillerie' => ['Quincaillerie Korvel', 'Lafiabougou, Bamako', '20 22 00 05', '#f59e0b'],
        'telephonie' => ['Korvel Phone', 'Grand Marché, Bamako', '20 22 00 06', '#7f4bfe'],
        'librairie' => ['Librairie Korvel', 'Badalabougou, Bamako', '20 22 00 07', '#0ea5e9'],
        'accessoire' => ['Korvel Accessoires', 'Kalaban Coura, Bamako', '20 22 00 08', '#8b5cf6'],
    ];

    /** Per nature: category => [name, reference, purchase, retail, wholesale, quantity, config]. */
    private const CATALOGUE = [
        'default' => [
            'Épicerie' => [
                ['Sucre en poudre 1kg', 'SUC-1KG', 550, 750, 700, 80, null],
                ["Huile d'arachide 1L", 'HUI-1L', 1100, 1500, 1400, 45, null],
                ['Lait en poudre 400g', 'LAI-400', 1800, 2500, 2300, 3, null],
            ],
            'Hygiène' => [
                ['Savon de Marseille', 'SAV-MAR', 250, 400, 350, 120, null],
                ['Dentifrice 75ml', 'DEN-75', 600, 900, 850, 0, null],
            ],
        ],
        'vetement' => [
            'Prêt-à-porter' => [
                ['Chemise en lin', 'CHE-LIN', 6000, 12000, 10000, 15, ['tailles' => ['M', 'L', 'XL'], 'couleurs' => ['Blanc', 'Bleu'], 'matiere' => 'Lin', 'unite_mesure' => 'pièce']],
                ['Boubou brodé', 'BOU-BRO', 15000, 30000, 27000, 6, ['tailles' => ['L', 'XL'], 'couleurs' => ['Bleu', 'Noir'], 'matiere' => 'Bazin', 'unite_mesure' => 'pièce']],
            ],
            'Pagnes' => [
                ['Wax hollandais', 'WAX-HOL', 7000, 12000, 11000, 120, ['tailles' => [], 'couleurs' => ['Rouge', 'Vert'], 'matiere' => 'Coton', 'unite_mesure' => 6]],
                ['Bazin riche', 'BAZ-RIC', 9000, 15000, 14000, 60, ['tailles' => [], 'couleurs' => ['Bleu'], 'matiere' => 'Coton damassé', 'unite_mesure' => 3]],
            ],
        ],
        'carburant' => [
            'Carburants' => [
                ['Super sans plomb', 'CARB-SP', 700, 775, 775, 12000, ['type_carburant' => 'Super', 'pompe_numero' => 'P-01', 'compteur_initial' => 154200, 'capacite_cuve' => 20000]],
                ['Gasoil', 'CARB-GO', 650, 725, 725, 15000, ['type_carburant' => 'Gasoil', 'pompe_numero' => 'P-02', 'compteur_initial' => 201350, 'capacite_cuve' => 25000]],
                ['Pétrole lampant', 'CARB-PL', 500, 600, 600, 3000, ['type_carburant' => 'Pétrole', 'pompe_numero' => 'P-03', 'compteur_initial' => 5120.5, 'capacite_cuve' => 5000]],
            ],
            'Lubrifiants' => [
                ['Huile moteur 5W30 1L', 'LUB-5W30', 3500, 5000, 4700, 30, null],
            ],
        ],
        'alimentation' => [
            'Céréales' => [
                ['Riz parfumé 25kg', 'RIZ-25', 14000, 16500, 16000, 20, ['date_expiration' => '+200 days', 'num_lot' => 'L2401', 'unite_mesure' => 'Unité', 'est_perissable' => false]],
                ['Sucre en poudre 1kg', 'SUC-1KG', 550, 750, 700, 0, ['date_expiration' => '+300 days', 'num_lot' => 'S118', 'unite_mesure' => 'kg', 'est_perissable' => false]],
            ],
            'Produits frais' => [
                ['Yaourt nature 500g', 'YAO-500', 600, 900, 850, 24, ['date_expiration' => '+4 days', 'num_lot' => 'Y77', 'unite_mesure' => 'Unité', 'temperature_stockage' => '+4°C', 'est_perissable' => true]],
                ['Beurre doux 250g', 'BEU-250', 1500, 2100, 2000, 5, ['date_expiration' => '-2 days', 'num_lot' => 'B12', 'unite_mesure' => 'Unité', 'temperature_stockage' => '+4°C', 'est_perissable' => true]],
            ],
        ],
        'quincaillerie' => [
            'Outillage' => [
                ['Marteau de menuisier 300g', 'REF-MART-01', 3500, 5000, 4500, 25, null],
                ['Jeu de tournevis 6 pièces', 'REF-TOUR-02', 4000, 6500, 6000, 15, null],
                ['Mètre ruban 5m professionnel', 'REF-METR-03', 1500, 2500, 2200, 40, null],
            ],
            'Matériaux' => [
                ['Ciment CPA 50kg', 'CIM-50', 4800, 5500, 5300, 200, null],
            ],
        ],
        'telephonie' => [
            'Smartphones' => [
                ['Samsung Galaxy A15', 'SAM-A15', 85000, 110000, 105000, 4, ['marque' => 'Samsung', 'modele' => 'Galaxy A15', 'imei' => '356789104563210', 'ram' => '4GB', 'stockage' => '128GB', 'etat' => 'Neuf']],
                ['Tecno Spark 20', 'TEC-S20', 60000, 79000, 75000, 0, ['marque' => 'Tecno', 'modele' => 'Spark 20', 'imei' => '', 'ram' => '8GB', 'stockage' => '256GB', 'etat' => 'Neuf']],
                ['iPhone 12 reconditionné', 'APL-IP12', 180000, 235000, 225000, 2, ['marque' => 'Apple', 'modele' => 'iPhone 12', 'imei' => '353012117654321', 'ram' => '4GB', 'stockage' => '64GB', 'etat' => 'Refurbished']],
            ],
            'Accessoires téléphone' => [
                ['Chargeur rapide USB-C', 'CHG-USBC', 2500, 5000, 4500, 35, null],
            ],
        ],
        'librairie' => [
            'Romans' => [
                ["L'Aventure ambiguë", 'LIV-AVAMB', 3000, 5000, 4500, 12, ['auteur' => 'Cheikh Hamidou Kane', 'isbn' => '9782264040329', 'editeur' => 'Julliard', 'annee_edition' => '1961', 'type_ouvrage' => 'Livre']],
                ['Une si longue lettre', 'LIV-LETTRE', 2500, 4500, 4000, 8, ['auteur' => 'Mariama Bâ', 'isbn' => '9782842612498', 'editeur' => 'NEA', 'annee_edition' => '1979', 'type_ouvrage' => 'Livre']],
            ],
            'Fournitures' => [
                ['Cahier 200 pages', 'CAH-200', 350, 600, 550, 300, null],
            ],
        ],
        'accessoire' => [
            'Maroquinerie' => [
                ['Sac à main cuir', 'SAC-CUIR', 12000, 20000, 18000, 7, null],
                ['Ceinture homme', 'CEI-HOM', 3000, 6000, 5500, 14, null],
            ],
        ],
    ];

    private const STAFF = [
        ['admin1', 'Aminata Coulibaly', null, ['can_reappro' => true, 'can_view_ca' => true]],
        ['gestionnaire', 'Ibrahim Traoré', 'default', ['can_reappro' => true, 'can_change_prices' => true, 'can_view_ca' => true, 'can_view_margins' => true]],
        ['vendeur', 'Fatoumata Diarra', 'default', []],
        ['comptable', 'Seydou Sangaré', 'default', ['can_view_ca' => true]],
    ];

    public function run(): void
    {
        $this->call(FirstRunSeeder::class);
        if (User::query()->where('email', 'admin1@korvel.demo')->exists()) {
            $this->command?->getOutput()->writeln('Données de démonstration déjà présentes.');

            return;
        }

        DB::transaction(function () {
            // The first-run owner becomes the demo owner.
            $owner = User::query()->where('role', 'admin')->orderBy('id')->firstOrFail();
            $owner->update([
                'name' => 'Moussa Keïta',
                'email' => 'admin@korvel.demo',
                'password' => Hash::make(config('korvel.demo_password')),
                'telephone' => '76 00 00 01',
            ]);
            $boutiques = $this->boutiques($owner);
            $this->staff($owner, $boutiques);
            foreach ($boutiques as $slug => $boutique) {
                $this->catalogue($boutique, self::CATALOGUE[$slug]);
            }
            $this->sales($boutiques['default'], User::query()->where('email', 'vendeur@korvel.demo')->first());
            $this->call(PeopleDemoSeeder::class);
            $this->call(AfterSaleDemoSeeder::class);
            $this->call(CashDemoSeeder::class);
            $this->call(FoodBookHardwareDemoSeeder::class);
            $this->call(FuelPhoneClothingDemoSeeder::class);
        });
        // Demo rows written without the services get their entries.
        app(Backfill::class)->run();
    }

    /** @return array<string, Boutique> by nature slug; the owner's first boutique becomes the default-nature one. */
    private function boutiques(User $owner): array
    {
        $natures = Nature::query()->pluck('id', 'slug');
        $first = Boutique::query()->where('owner_id', $owner->id)->orderBy('id')->first();
        $result = [];
        foreach (self::BOUTIQUES as $slug => [$nom, $adresse, $telephone, $couleur]) {
            $fields = [
                'owner_id' => $owner->id,
                'nature_id' => $natures[$slug],
                'nom' => $nom,
                'adresse' => $adresse,
                'telephone' => $telephone,
                'email' => 'contact+'.$slug.'@korvel.demo',
                'couleur_principale' => $couleur,
                'nif' => 'NIF-0840'.strlen($nom),
                'rccm' => 'MA.BKO.2024.B.'.(1000 + strlen($adresse)),
                'is_parent' => $slug === 'default',
                'is_active' => true,
            ];
            if ($slug === 'default' && $first !== null) {
                $first->update($fields);
                $result[$slug] = $first;
            } else {
                $result[$slug] = Boutique::query()->create($fields + Boutique::DEFAULTS);
            }
        }

        return $result;
    }

    private function staff(User $owner, array $boutiques): void
    {
        $password = Hash::make(config('korvel.demo_password'));
        foreach (self::STAFF as [$role, $name, $slug, $permissions]) {
            User::query()->create([
                'name' => $name,
                'email' => $role.'@korvel.demo',
                'password' => $password,
                'role' => $role,
                'owner_id' => $owner->id,
                'boutique_id' => $slug === null ? null : $boutiques[$slug]->id,
                'permissions' => $permissions + array_fill_keys(User::PERMISSIONS, false),
                'telephone' => '76 00 00 '.str_pad((string) (10 + count($permissions)), 2, '0'),
            ]);
        }
        User::query()->create([
            'name' => 'Oumar Sidibé',
            'email' => 'vendeur.station@korvel.demo',
            'password' => $password,
            'role' => 'vendeur',
            'owner_id' => $owner->id,
            'boutique_id' => $boutiques['carburant']->id,
            'permissions' => array_fill_keys(User::PERMISSIONS, false),
        ]);
    }

    private function catalogue(Boutique $boutique, array $categories): void
    {
        foreach ($categories as $categoryName => $products) {
            $categorie = Categorie::query()->create(['boutique_id' => $boutique->id, 'nom' => $categoryName]);
            foreach ($products as [$nom, $reference, $achat, $detail, $gros, $quantite, $config]) {
                if (isset($config['date_expiration'])) {
                    $config['date_expiration'] = Carbon::parse($config['date_expiration'])->toDateString();
                }
                $produit = Produit::query()->create([
                    'boutique_id' => $boutique->id,
                    'categorie_id' => $categorie->id,
                    'nom' => $nom,
                    'reference' => $reference,
                    'code_barre' => '61'.str_pad((string) crc32($boutique->id.$reference) % 10000000000, 11, '0', STR_PAD_LEFT),
                    'prix_achat' => $achat,
                    'prix_vente' => $detail,
                    'prix_detail' => $detail,
                    'prix_master' => $gros,
                    'quantite' => $quantite,
                    'config' => $config,
                ]);
                $stock = app(StockService::class)->stockOf($produit, $boutique);
                $stock->update(['prix_vente' => $detail, 'prix_achat' => $achat]);
                app(StockService::class)->move($produit, $boutique, $quantite, MouvementType::AJOUT,
                    new StockChange(null, 'Stock initial', null, now()->subDays(10)));
            }
        }
    }

    /** A few paid and credit sales of the main boutique, with their lines, stock and invoices. */
    private function sales(Boutique $boutique, ?User $seller): void
    {
        $clients = collect([
            ['Awa Koné', '70 12 34 56', 'Hippodrome, Bamako'],
            ['Moussa Diallo', '66 45 78 90', 'Djicoroni Para'],
            ['Entreprise Sahel BTP', '20 21 45 45', 'Zone industrielle'],
        ])->map(fn ($c) => Client::query()->create([
            'boutique_id' => $boutique->id, 'nom' => $c[0], 'telephone' => $c[1], 'adresse' => $c[2], 'plafond_credit' => 100000,
        ]));
        $produits = Produit::query()->ofBoutique($boutique)->get()->keyBy('reference');

        $sales = [
            [3, null, [['SUC-1KG', 4], ['SAV-MAR', 6]], 'especes', 0],
            [2, $clients[0], [['HUI-1L', 2], ['LAI-400', 1]], 'wave', 0],
            [1, $clients[1], [['SUC-1KG', 10], ['HUI-1L', 5]], 'credit', 5000],
            [0, $clients[2], [['SAV-MAR', 20]], 'credit', 0],
            [0, $clients[0], [['LAI-400', 1]], 'orange_money', 0],
        ];
        foreach ($sales as [$daysAgo, $client, $lines, $moyen, $avance]) {
            $this->sale($boutique, $seller, $client, $produits, $lines, $moyen, $avance, now()->subDays($daysAgo)->setTime(10 + $daysAgo, 15));
        }
    }

    /** Recorded the way the counter records them, so stock, movements and invoices agree. */
    private function sale(Boutique $boutique, ?User $seller, ?Client $client, $produits, array $lines, string $moyen, float $avance, Carbon $date): void
    {
        $credit = $moyen === 'credit';
        $total = array_sum(array_map(fn (array $line) => $produits[$line[0]]->prix_detail * $line[1], $lines));
        app(SaleService::class)->record(SaleDraft::fromValidated([
            'produits' => array_map(fn (array $line) => ['id' => $produits[$line[0]]->id, 'quantite' => $line[1]], $lines),
            'client_nom' => $client?->nom,
            'client_numero' => $client?->telephone,
            'adresse' => $client?->adresse,
            'date' => $date->toDateTimeString(),
            'type_paiement' => $credit ? 'credit' : 'contant',
            'moyen_paiement' => $moyen,
            'montant_avance' => $avance,
            'montant_recu' => $credit ? $avance : $total,
        ]), $boutique, $seller ?? User::query()->where('role', 'admin')->orderBy('id')->firstOrFail());
    }
}
