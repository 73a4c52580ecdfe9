<?php

namespace Tests\Feature\Natures;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\User;
use App\Models\Vente;
use Tests\TestCase;

class FuelMeterTest extends TestCase
{
    private Boutique $station;
    private User $pompiste;

    protected function setUp(): void
    {
        parent::setUp();
        $this->station = $this->boutique('carburant');
        $this->pompiste = $this->staff('vendeur', $this->station);
    }

    private function pump(float $meter, float $litres = 5000, float $price = 650): Produit
    {
        return $this->product($this->station, ['config' => [
            'type_carburant' => 'Super', 'pompe_numero' => 'P-01', 'compteur_initial' => $meter, 'capacite_cuve' => 10000,
        ]], $litres, $price);
    }

    private function recordSession(array $lines): \Illuminate\Testing\TestResponse
    {
        return $this->api('POST', 'ventes', $this->pompiste, $this->station, [
            'produits' => $lines, 'client_nom' => 'SESSION POMPE', 'type_paiement' => 'contant',
            'montant_avance' => 0, 'is_carburant_session' => true,
        ]);
    }

    private static function byIndex(Produit $pump, float $start, float $end, float $sentQuantity): array
    {
        return ['produits' => ['id' => $pump->id], 'prix' => 650, 'prix_vendu' => 650, 'sale_mode' => 'index',
            'index_depart' => $start, 'index_fin' => $end, 'quantite' => $sentQuantity];
    }

    private static function meter(Produit $pump): float
    {
        return (float) $pump->fresh()->config['compteur_initial'];
    }

    private function tank(Produit $pump): float
    {
        return (float) Stock::query()->where('produit_id', $pump->id)->value('quantite');
    }

    public function test_the_litres_come_from_the_meter_which_moves_forward_with_the_tank_going_down(): void
    {
        $pump = $this->pump(1000);
        $barrels = $this->pump(0);

        $this->recordSession([
            // The screen's own quantity is not trusted: the meter says half a litre.
            self::byIndex($pump, 1000, 1000.5, 80),
            ['produits' => ['id' => $barrels->id], 'prix' => 650, 'prix_vendu' => 650, 'sale_mode' => 'manual', 'manual_unit' => 'baril', 'quantite' => 400],
        ])->assertCreated();

        $vente = Vente::query()->latest('id')->first();
        $this->assertEquals(325 + 260000, $vente->montant_total);
        $this->assertSame(1000.5, self::meter($pump));
        $this->assertSame(4999.5, $this->tank($pump));
        $this->assertSame(0.0, self::meter($barrels), 'a sale by barrels leaves the meter');
        $this->assertSame(4600.0, $this->tank($barrels));

        $this->recordSession([self::byIndex($pump, 1000.5, 1010.5, 10)])->assertCreated();
        $this->assertSame(1010.5, self::meter($pump));
    }

    /** @return array<string, array{float, float, string}> start, end sent against a meter at 1000 → field refused */
    public static function refusedReadings(): array
    {
        return [
            'a stale start (a second counter already read the pump)' => [900, 1100, 'produits.0.index_depart'],
            'an end below the start' => [1000, 999, 'produits.0.index_fin'],
            'no litre sold' => [1000, 1000, 'produits.0.quantite'],
        ];
    }

    /** @dataProvider refusedReadings */
    public function test_a_reading_that_does_not_follow_the_meter_is_refused_and_changes_nothing(float $start, float $end, string $field): void
    {
        $pump = $this->pump(1000);

        $this->recordSession([self::byIndex($pump, $start, $end, 1)])->assertStatus(422)->assertJsonValidationErrors($field);

        $this->assertSame(1000.0, self::meter($pump));
        $this->assertSame(5000.0, $this->tank($pump));
        $this->assertSame(0, Vente::query()->count());
    }

    public function test_the_form_validates_the_fuel_attributes_and_never_rewinds_the_meter(): void
    {
        $pump = $this->pump(1000);
        $gerant = $this->staff('gestionnaire', $this->station);
        $form = fn (array $config) => ['nom' => 'Pompe Nord', 'prix_vente' => 650, 'prix_achat' => 600, 'config' => json_encode($config)];

        $this->api('POST', 'produits/'.$pump->id, $gerant, $this->station, $form(['type_carburant' => 'Super', 'compteur_initial' => 900]))
            ->assertStatus(422)->assertJsonFragment(['Le compteur ne peut pas reculer : l\'index actuel de la pompe est 1 000.']);
        $this->api('POST', 'produits', $gerant, $this->station, $form(['type_carburant' => 'Kérosène', 'capacite_cuve' => -5]))
            ->assertStatus(422)->assertJsonValidationErrors(['config.type_carburant', 'config.capacite_cuve']);
        $this->assertSame(1000.0, self::meter($pump));

        $this->api('POST', 'produits/'.$pump->id, $gerant, $this->station, $form(['type_carburant' => 'Gasoil', 'compteur_initial' => 1200]))
            ->assertSuccessful();
        $this->assertSame(1200.0, self::meter($pump));

        // Another station's pump is no record here: its meter is neither checked against nor shown.
        $other = $this->boutique('carburant');
        $this->api('POST', 'produits/'.$pump->id, $this->staff('gestionnaire', $other), $other, $form(['type_carburant' => 'Super', 'compteur_initial' => 5]))
            ->assertNotFound()->assertDontSee('1 200');
        $this->assertSame(1200.0, self::meter($pump));
    }
}
