<?php

namespace Tests\Feature\Transfers;

use App\Models\Boutique;
use App\Models\Evenement;
use App\Models\MouvementStock;
use App\Models\Produit;
use App\Models\Transfert;
use App\Models\User;
use Tests\Support\SellsAtTheCounter;
use Tests\TestCase;

class TransferTest extends TestCase
{
    use SellsAtTheCounter;

    private Boutique $source;
    private Boutique $destination;
    private User $gestionnaire;
    private Produit $stylo;
    private Produit $cahier;

    protected function setUp(): void
    {
        parent::setUp();
        $this->source = $this->boutique();
        $this->destination = $this->boutique();
        $this->gestionnaire = $this->staff('gestionnaire', $this->source);
        $this->stylo = $this->product($this->source, ['nom' => 'Stylo'], 10, 1000);
        $this->cahier = $this->product($this->source, ['nom' => 'Cahier'], 2, 2000);
    }

    private function send(array $articles, ?Boutique $to = null)
    {
        return $this->api('POST', 'transferts', $this->gestionnaire, $this->source, [
            'boutique_dest_id' => ($to ?? $this->destination)->id, 'note' => 'Réassort', 'articles' => $articles,
        ]);
    }

    public function test_a_transfer_moves_stock_between_boutiques_under_one_slip_number(): void
    {
        $reply = $this->send([['produit_id' => $this->stylo->id, 'quantite' => 3], ['produit_id' => $this->cahier->id, 'quantite' => 1]])
            ->assertCreated()->assertJsonPath('transfert.direction', 'sortant');
        $numero = $reply->json('transfert.numero_transfert');
        $this->assertMatchesRegularExpression('/^TRF-\d{4}-\d{5}$/', $numero);

        $this->assertSame([7.0, 3.0, 1.0, 1.0], [$this->stockOf($this->stylo, $this->source), $this->stockOf($this->stylo, $this->destination),
            $this->stockOf($this->cahier, $this->source), $this->stockOf($this->cahier, $this->destination)]);
        $this->assertSame(['transfert_entree', 'transfert_sortie'],
            MouvementStock::query()->where('produit_id', $this->stylo->id)->orderBy('type')->pluck('type')->all());
        $this->assertEquals(3 * 700 + 1400, $reply->json('transfert.valeur_totale'));
        $this->assertSame(1, Evenement::query()->where('type', 'transfert')->count());

        // The receiver sees it as incoming, with the same number, and can sell what arrived.
        $vendeur = $this->staff('vendeur', $this->destination);
        $this->api('GET', 'transferts', $vendeur, $this->destination)->assertOk()
            ->assertJsonPath('0.direction', 'entrant')->assertJsonPath('0.numero_transfert', $numero)
            ->assertJsonPath('0.boutique_source.nom', $this->source->nom);
        $this->sell($vendeur, $this->destination, [[$this->stylo, 3]]);
        $this->assertSame(0.0, $this->stockOf($this->stylo, $this->destination));
    }

    public function test_lines_of_one_product_are_summed_and_a_short_transfer_moves_nothing(): void
    {
        $this->send([['produit_id' => $this->stylo->id, 'quantite' => 6], ['produit_id' => $this->cahier->id, 'quantite' => 1],
            ['produit_id' => $this->stylo->id, 'quantite' => 6]])->assertStatus(422);

        $this->assertSame([10.0, 2.0], [$this->stockOf($this->stylo, $this->source), $this->stockOf($this->cahier, $this->source)]);
        $this->assertSame(0, Transfert::query()->count() + MouvementStock::query()->count());
    }

    /** @dataProvider badDestinations */
    public function test_the_destination_is_another_active_boutique_of_the_owner(string $which): void
    {
        $to = match ($which) {
            'itself' => $this->source,
            'inactive' => $this->boutique('default', ['is_active' => false]),
            'other owner' => $this->boutique('default', [], $this->createOwner('autre@test.local')),
        };

        $this->send([['produit_id' => $this->stylo->id, 'quantite' => 1]], $to)->assertStatus(422);
        $this->assertSame(10.0, $this->stockOf($this->stylo, $this->source));
    }

    public function badDestinations(): array
    {
        return ['itself' => ['itself'], 'inactive' => ['inactive'], 'other owner' => ['other owner']];
    }

    public function test_partners_bad_quantities_and_access(): void
    {
        $this->boutique('default', ['is_active' => false]);
        $this->api('GET', 'transferts/boutiques', $this->gestionnaire, $this->source)->assertOk()
            ->assertJsonCount(1)->assertJsonPath('0.id', $this->destination->id);

        foreach ([0, -2, 'trois', 1.0001] as $quantite) {
            $this->send([['produit_id' => $this->stylo->id, 'quantite' => $quantite]])->assertStatus(422);
        }
        $this->send([['produit_id' => 0, 'quantite' => 1]])->assertStatus(422);
        $this->api('GET', 'transferts', $this->staff('comptable', $this->source), $this->source)->assertForbidden();
        $this->assertSame(10.0, $this->stockOf($this->stylo, $this->source));
    }

    public function test_the_transfer_slip_pdf(): void
    {
        $id = $this->send([['produit_id' => $this->stylo->id, 'quantite' => 3]])->json('transfert.id');

        $this->api('POST', 'pdf/generate', $this->gestionnaire, $this->source, ['type' => 'transfert', 'id' => $id])
            ->assertOk()->assertHeader('Content-Type', 'application/pdf');
        $this->api('POST', 'pdf/generate', $this->staff('vendeur', $this->destination), $this->destination, ['type' => 'transfert', 'id' => $id])
            ->assertOk();
        $this->api('POST', 'pdf/generate', $this->owner(), $this->boutique(), ['type' => 'transfert', 'id' => $id])->assertNotFound();
    }
}
