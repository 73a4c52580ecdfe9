<?php

namespace Database\Seeders;

use App\Models\Boutique;
use App\Models\Nature;
use App\Models\Produit;
use App\Models\User;
use App\Services\Sales\SaleDraft;
use App\Services\Sales\SaleService;
use Illuminate\Database\Seeder;
use Illuminate\Support\Facades\Hash;

/**
 * Demo data of the fuel station, phone shop and clothing boutique beyond their
 * catalogues: the phone shop's seller, a phone sold with its IMEI, a pump
 * session read by index and a fabric sold by the metre, so their dashboards
 * show real sales.
 */
class FuelPhoneClothingDemoSeeder extends Seeder
{
    public function run(): void
    {
        $phoneShop = $this->boutique('telephonie');
        $owner = User::query()->findOrFail($phoneShop->owner_id);
        $seller = User::query()->create([
            'name' => 'Awa Touré',
            'email' => 'vendeur.phone@korvel.demo',
            'password' => Hash::make(config('korvel.demo_password')),
            'role' => 'vendeur',
            'owner_id' => $owner->id,
            'boutique_id' => $phoneShop->id,
            'permissions' => array_fill_keys(User::PERMISSIONS, false),
        ]);

        $this->sell($phoneShop, $seller, 'SAM-A15', ['quantite' => 1, 'imeis' => ['356789104563210']], ['client_nom' => 'Ibrahim Sow', 'client_numero' => '76 45 12 90']);
        $station = $this->boutique('carburant');
        $super = $this->product($station, 'CARB-SP');
        $meter = (float) $super->config['compteur_initial'];
        $this->sell($station, $owner, 'CARB-SP', ['sale_mode' => 'index', 'index_depart' => $meter, 'index_fin' => $meter + 42.5, 'quantite' => 42.5],
            ['client_nom' => 'SESSION POMPE', 'is_carburant_session' => true]);
        $this->sell($this->boutique('vetement'), $owner, 'WAX-HOL', ['quantite' => 3], ['client_nom' => 'CLIENT VETEMENT', 'is_vetement_sale' => true]);
    }

    private function boutique(string $slug): Boutique
    {
        return Boutique::query()->where('nature_id', Nature::query()->where('slug', $slug)->value('id'))->orderBy('id')->firstOrFail();
    }

    private function product(Boutique $boutique, string $reference): Produit
    {
        return Produit::query()->where('boutique_id', $boutique->id)->where('reference', $reference)->firstOrFail();
    }

    private function sell(Boutique $boutique, User $user, string $reference, array $line, array $sale): void
    {
        app(SaleService::class)->record(SaleDraft::fromValidated($sale + [
            'produits' => [['id' => $this->product($boutique, $reference)->id] + $line],
            'date' => now()->subHours(2)->toDateTimeString(),
            'type_paiement' => 'contant',
            'moyen_paiement' => 'especes',
        ]), $boutique, $user);
    }
}
