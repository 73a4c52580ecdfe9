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
use Illuminate\Support\Facades\Hash;

/**
 * Demo people of the main boutique: customers of every loyalty tier, debtors
 * whose credit sales are overdue, and more staff (a blocked seller, a seller
 * allowed to restock, the manager of the clothing boutique). Called by the
 * demo seeder once the boutiques, staff and catalogue exist.
 */
class PeopleDemoSeeder extends Seeder
{
    /** Goods dear enough for the upper tiers: name, reference, purchase, retail, quantity. */
    private const APPLIANCES = [
        ['Réfrigérateur 300L', 'FRI-300', 260000, 350000, 12],
        ['Climatiseur 1,5 CV', 'CLI-15', 330000, 450000, 10],
        ['Téléviseur LED 43"', 'TV-43', 180000, 250000, 12],
        ['Ventilateur sur pied', 'VEN-PIED', 12000, 20000, 60],
    ];

    /** Customer, phone, address, then sales: [days ago, reference, quantity, down payment or null when paid]. */
    private const CUSTOMERS = [
        ['Société Kati Distribution', '76 45 12 30', 'Kati, zone commerciale', [[40, 'CLI-15', 2, null], [12, 'FRI-300', 1, null]]],
        ['Hôtel Le Djoliba', '20 22 61 61', 'Avenue de la Nation, Bamako', [[25, 'TV-43', 2, null], [6, 'VEN-PIED', 5, null]]],
        ['Mariam Sissoko', '66 10 20 30', 'Badalabougou', [[18, 'FRI-300', 1, null]]],
        ['Boubacar Cissé', '79 88 77 66', 'Kalaban Coura', [[9, 'VEN-PIED', 3, null]]],
        ['Aliou Maïga', '65 43 21 09', 'Magnambougou', [[45, 'TV-43', 1, 100000]]],
        ['Kadiatou Bah', '+223 74 56 78 90', 'Sébénikoro', [[75, 'VEN-PIED', 4, 20000], [20, 'VEN-PIED', 1, 0]]],
    ];

    public function run(): void
    {
        $boutiques = Boutique::query()->with('nature')->get()->keyBy(fn (Boutique $b) => $b->nature->slug);
        $owner = User::query()->where('email', 'admin@korvel.demo')->firstOrFail();
        $this->staff($owner, $boutiques);
        $centre = $boutiques['default'];
        $this->appliances($centre);
        $seller = User::query()->where('email', 'vendeur@korvel.demo')->firstOrFail();
        $produits = Produit::query()->ofBoutique($centre)->get()->keyBy('reference');
        foreach (self::CUSTOMERS as [$nom, $telephone, $adresse, $sales]) {
            foreach ($sales as [$daysAgo, $reference, $quantite, $avance]) {
                app(SaleService::class)->record(SaleDraft::fromValidated([
                    'produits' => [['id' => $produits[$reference]->id, 'quantite' => $quantite]],
                    'client_nom' => $nom,
                    'client_numero' => $telephone,
                    'adresse' => $adresse,
                    'date' => now()->subDays($daysAgo)->setTime(11, 30)->toDateTimeString(),
                    'type_paiement' => $avance === null ? 'contant' : 'credit',
                    'moyen_paiement' => $avance === null ? 'especes' : 'credit',
                    'montant_avance' => $avance ?? 0,
                    'montant_recu' => $avance ?? $produits[$reference]->prix_detail * $quantite,
                ]), $centre, $seller);
            }
        }
    }

    private function staff(User $owner, $boutiques): void
    {
        $password = Hash::make(config('korvel.demo_password'));
        $none = array_fill_keys(User::PERMISSIONS, false);
        $accounts = [
            ['Adama Konaté', 'vendeur.reappro@korvel.demo', 'vendeur', 'default', ['can_reappro' => true] + $none, true],
            ['Salif Dembélé', 'vendeur.bloque@korvel.demo', 'vendeur', 'default', $none, false],
            ['Rokia Samaké', 'gestionnaire.mode@korvel.demo', 'gestionnaire', 'vetement', ['can_reappro' => true] + $none, true],
            ['Assétou Diakité', 'comptable.mode@korvel.demo', 'comptable', 'vetement', [], true],
        ];
        foreach ($accounts as [$name, $email, $role, $slug, $permissions, $active]) {
            User::query()->create([
                'name' => $name, 'email' => $email, 'password' => $password, 'role' => $role, 'is_active' => $active,
                'owner_id' => $owner->id, 'boutique_id' => $boutiques[$slug]->id, 'permissions' => $permissions,
            ]);
        }
    }

    private function appliances(Boutique $boutique): void
    {
        $categorie = Categorie::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Électroménager']);
        foreach (self::APPLIANCES as [$nom, $reference, $achat, $detail, $quantite]) {
            $produit = Produit::query()->create([
                'boutique_id' => $boutique->id, 'categorie_id' => $categorie->id, 'nom' => $nom, 'reference' => $reference,
                'prix_achat' => $achat, 'prix_vente' => $detail, 'prix_detail' => $detail, 'prix_master' => $detail, 'quantite' => $quantite,
            ]);
            $stock = app(StockService::class)->stockOf($produit, $boutique);
            $stock->update(['prix_vente' => $detail, 'prix_achat' => $achat]);
            app(StockService::class)->move($produit, $boutique, $quantite, MouvementType::AJOUT,
                new StockChange(null, 'Stock initial', null, now()->subDays(90)));
        }
    }
}
