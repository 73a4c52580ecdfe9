<?php

namespace Tests\Feature\Natures;

use App\Models\Produit;
use Tests\TestCase;

class AlimentationTest extends TestCase
{
    private const VALID = ['date_expiration' => '2027-03-31', 'num_lot' => 'L-2024-001', 'unite_mesure' => 'Pack', 'temperature_stockage' => '+4°C', 'est_perissable' => true];

    /** @return array<string, array{array, string, ?string}> */
    public static function refusedConfigs(): array
    {
        return [
            'no expiry date' => [['date_expiration' => null], 'config.date_expiration', 'Le champ date d\'expiration (DLC) est obligatoire.'],
            'a date typed the French way' => [['date_expiration' => '31/03/2027'], 'config.date_expiration', null],
            'a unit the form does not offer' => [['unite_mesure' => 'sac'], 'config.unite_mesure', 'Le champ unité de vente est invalide.'],
            'no unit' => [['unite_mesure' => ''], 'config.unite_mesure', null],
            'perishable as a word' => [['est_perissable' => 'peut-être'], 'config.est_perissable', null],
        ];
    }

    /** @dataProvider refusedConfigs */
    public function test_the_food_form_refuses_bad_attributes_in_french(array $change, string $field, ?string $message): void
    {
        $boutique = $this->boutique('alimentation');
        $reply = $this->api('POST', 'produits', $this->staff('gestionnaire', $boutique), $boutique,
            ['nom' => 'Yaourt', 'prix_vente' => 900, 'config' => json_encode(array_merge(self::VALID, $change))]);

        $reply->assertStatus(422)->assertJsonValidationErrors($field);
        if ($message !== null) {
            $reply->assertJsonFragment([$message]);
        }
        $this->assertSame(0, Produit::query()->count());
    }

    public function test_an_article_keeps_its_attributes_and_a_write_without_them_leaves_them(): void
    {
        $boutique = $this->boutique('alimentation');
        $gerant = $this->staff('gestionnaire', $boutique, ['can_change_prices' => true]);

        $id = $this->api('POST', 'produits', $gerant, $boutique, ['nom' => 'Yaourt', 'prix_vente' => 900, 'quantite' => 12, 'config' => json_encode(self::VALID)])
            ->assertSuccessful()->json('produit.id');
        $this->api('POST', 'produits/'.$id, $gerant, $boutique, ['nom' => 'Yaourt nature', 'prix_vente' => 950])->assertSuccessful();

        $this->assertSame(self::VALID, Produit::query()->findOrFail($id)->config);
    }
}
