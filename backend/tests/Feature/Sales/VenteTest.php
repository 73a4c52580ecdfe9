<?php

namespace Tests\Feature\Sales;

use App\Models\Boutique;
use App\Models\Client;
use App\Models\DetailVente;
use App\Models\MouvementStock;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\User;
use App\Models\Vente;
use Tests\TestCase;

class VenteTest extends TestCase
{
    private Boutique $boutique;
    private User $vendeur;
    private Produit $marteau;
    private Produit $scie;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->vendeur = $this->staff('vendeur', $this->boutique);
        $this->marteau = $this->produit('Marteau', 10, 5000, 3500);
        $this->scie = $this->produit('Scie', 2, 8000, 6000);
    }

    private function produit(string $nom, float $quantite, float $prixVente, float $prixAchat): Produit
    {
        $produit = Produit::query()->create([
            'boutique_id' => $this->boutique->id, 'nom' => $nom, 'prix_vente' => $prixVente,
            'prix_detail' => $prixVente, 'prix_achat' => $prixAchat,
        ]);
        Stock::query()->create([
            'produit_id' => $produit->id, 'boutique_id' => $this->boutique->id,
            'quantite' => $quantite, 'prix_vente' => $prixVente, 'prix_achat' => $prixAchat,
        ]);

        return $produit;
    }

    /** A cart line as the point of sale sends it: the whole product embedded. */
    private function ligne(Produit $produit, float $quantite, array $extra = []): array
    {
        $prix = $extra['prix'] ?? $produit->prix_detail;
        $surplus = $extra['surplus_unitaire'] ?? 0;

        return [
            'produits' => ['id' => $produit->id, 'nom' => $produit->nom, 'stock' => ['quantite' => 99]],
            'prix' => $prix, 'prix_vendu' => $prix + $surplus, 'montant' => $prix + $surplus,
            'remise_unitaire' => $extra['remise_unitaire'] ?? 0, 'surplus_unitaire' => $surplus, 'quantite' => $quantite,
        ];
    }

    private function vente(array $lignes, array $fields = []): array
    {
        return $fields + [
            'produits' => $lignes, 'montant_total' => 0, 'date' => '2026-03-05 14:07:09', 'remise' => 0, 'surplus' => 0,
            'client_nom' => 'ANONYME', 'client_numero' => null, 'adresse' => null, 'type_paiement' => 'contant',
            'moyen_paiement' => 'especes', 'montant_recu' => 0, 'monnaie_rendue' => 0, 'montant_avance' => 0,
            'is_proforma' => false,
        ];
    }

    private function quantite(Produit $produit): float
    {
        return (float) Stock::query()->where('produit_id', $produit->id)->value('quantite');
    }

    public function test_a_sale_moves_the_stock_and_answers_its_invoice(): void
    {
        $body = $this->vente([
            $this->ligne($this->marteau, 3, ['surplus_unitaire' => 500, 'remise_unitaire' => 200]),
            $this->ligne($this->scie, 1),
        ], ['remise' => 1000, 'montant_recu' => 30000, 'client_nom' => 'Awa Traoré', 'client_numero' => '70 11 22 33', 'moyen_paiement' => 'wave']);

        $reply = $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $body)->assertCreated();
        $venteId = $reply->json('venteID');
        $this->assertSame($venteId, $reply->json('factID'));
        $this->assertNotEmpty($reply->json('message'));

        $this->assertSame(7.0, $this->quantite($this->marteau));
        $this->assertSame(1.0, $this->quantite($this->scie));
        $mouvement = MouvementStock::query()->where('produit_id', $this->marteau->id)->sole();
        $this->assertSame(['vente', -3.0, $venteId], [$mouvement->type, $mouvement->quantite, $mouvement->vente_id]);

        // Gross 3 × 5,500 + 8,000 = 24,500; discount 1,000 (line discounts of 600 included).
        $facture = $this->api('GET', "facture/$venteId", $this->vendeur, $this->boutique)->assertOk()->json('0');
        $this->assertSame([
            'numeroFacture' => sprintf('FAC-2026-%05d', $venteId), 'nomClient' => 'Awa Traoré', 'numeroClient' => '70 11 22 33',
            'montant_total' => 23500, 'montant_remis' => 1000, 'surplus' => 1500, 'montant_restant' => 0,
            'moyen_paiement' => 'wave', 'montant_recu' => 30000, 'monnaie_rendue' => 6500,
            'nomCaissier' => $this->vendeur->name, 'nomBoutique' => $this->boutique->nom,
        ], array_intersect_key($facture, array_flip([
            'numeroFacture', 'nomClient', 'numeroClient', 'montant_total', 'montant_remis', 'surplus', 'montant_restant',
            'moyen_paiement', 'montant_recu', 'monnaie_rendue', 'nomCaissier', 'nomBoutique',
        ])));
        $this->assertSame(
            ['nomProduit' => 'Marteau', 'quantite' => 3, 'prixUnitaire' => 5500, 'montant' => 16500, 'prixBase' => 5000, 'surplus' => 1500],
            array_intersect_key($facture['produitAchat'][0], array_flip(['nomProduit', 'quantite', 'prixUnitaire', 'montant', 'prixBase', 'surplus']))
        );
    }

    public function test_a_sale_sent_again_with_its_offline_id_is_recorded_once(): void
    {
        $body = $this->vente([$this->ligne($this->marteau, 2)], ['offline_id' => 'off_1765000000000_abc123']);

        $first = $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $body)->assertCreated()->json('venteID');
        // The reply was lost: the counter sends it again, then queues it and synchronises it.
        $again = $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $body)->assertCreated()->json('venteID');
        $synced = $this->api('POST', 'ventes/sync-offline', $this->vendeur, $this->boutique, ['ventes' => [$body]])
            ->assertOk()->json('synced.0.venteID');

        $this->assertSame([$first, $first], [$again, $synced]);
        $this->assertSame([1, 1, 8.0], [Vente::query()->count(), MouvementStock::query()->count(), $this->quantite($this->marteau)]);
    }

    public function test_a_line_discount_above_its_line_is_capped_at_the_line(): void
    {
        $body = $this->vente([
            $this->ligne($this->marteau, 2, ['remise_unitaire' => 6000]),
            $this->ligne($this->scie, 1),
        ]);

        $venteId = $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $body)->assertCreated()->json('venteID');

        $this->assertSame(8000.0, Vente::query()->findOrFail($venteId)->montant_total);
        $this->assertSame([[10000.0, 0.0], [0.0, 8000.0]], DetailVente::query()->orderBy('id')->get()
            ->map(fn (DetailVente $l) => [$l->remise, $l->montant_paye])->all());
    }

    public function test_the_tills_uncapped_line_discounts_are_capped_and_the_sale_adds_up_to_its_lines(): void
    {
        // As the till sends it: `remise` = the lines' discounts as typed (2 × 6,000, above the
        // 10,000 line) + 500 of extra discount; its total is what the till computed from that.
        $body = $this->vente([
            $this->ligne($this->marteau, 2, ['remise_unitaire' => 6000]),
            $this->ligne($this->scie, 1),
        ], ['remise' => 12500, 'montant_total' => 5500, 'montant_recu' => 10000]);

        $venteId = $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $body)->assertCreated()->json('venteID');

        $vente = Vente::query()->findOrFail($venteId);
        $lignes = DetailVente::query()->where('vente_id', $venteId)->get();
        // Gross 18,000; capped line discounts 10,000 + extra 500.
        $this->assertSame([10500.0, 7500.0, 2500.0], [$vente->remise, $vente->montant_total, $vente->monnaie_rendue]);
        $this->assertSame($vente->montant_total, $lignes->sum('montant_paye') - 500);
        $this->assertSame($vente->remise, $lignes->sum('remise') + 500);
    }

    /** @dataProvider quantitiesByUnit */
    public function test_quantities_keep_three_decimals_and_whole_units_stay_whole(string $nature, float $quantite, ?string $refusal): void
    {
        $boutique = $this->boutique($nature);
        $produit = $this->product($boutique, ['nom' => 'Gasoil'], 10, 700);
        $body = $this->vente([$this->ligne($produit, $quantite)]);

        $reply = $this->api('POST', 'ventes', $this->staff('vendeur', $boutique), $boutique, $body);

        if ($refusal !== null) {
            $reply->assertStatus(422)->assertJsonPath('errors', ['produits.0.quantite' => [$refusal]]);
            $this->assertSame([0, 10.0], [MouvementStock::query()->count(), $this->quantite($produit)]);

            return;
        }
        $reply->assertCreated();
        $this->assertSame($quantite, MouvementStock::query()->sole()->quantite * -1);
        $this->assertSame($quantite, DetailVente::query()->sole()->quantite);
        $this->assertSame(round(10 - $quantite, 3), $this->quantite($produit));
    }

    public static function quantitiesByUnit(): array
    {
        return [
            'litres with three decimals' => ['carburant', 1.005, null],
            'a fourth decimal would sell 1.0004 and move 1' => ['carburant', 1.0004, 'Le champ quantité accepte au plus 3 décimales.'],
            'rounding to nothing' => ['carburant', 0.0004, 'Le champ quantité accepte au plus 3 décimales.'],
            'pieces are whole' => ['default', 1.5, 'Le champ quantité de « Gasoil » doit être un nombre entier pour un article vendu à l\'unité.'],
            'whole pieces' => ['default', 2.0, null],
        ];
    }

    public function test_a_quantity_above_the_stock_refuses_the_whole_sale(): void
    {
        $body = $this->vente([$this->ligne($this->marteau, 2), $this->ligne($this->scie, 3)]);

        $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $body)
            ->assertStatus(422)
            ->assertJsonPath('errors', ['produits.1.quantite' => ['Stock insuffisant pour « Scie ». Disponible : 2, demandé : 3.']]);

        $this->assertSame([10.0, 2.0], [$this->quantite($this->marteau), $this->quantite($this->scie)]);
        $this->assertSame([0, 0, 0, 0], [Vente::query()->count(), DetailVente::query()->count(), MouvementStock::query()->count(), Client::query()->count()]);
    }

    public function test_a_proforma_moves_no_stock_and_has_no_invoice(): void
    {
        $body = ['produits' => [$this->ligne($this->scie, 5)], 'montant_total' => 40000, 'date' => '2026-03-05 10:00:00',
            'remise' => 0, 'surplus' => 0, 'client_nom' => 'Anonyme', 'client_numero' => null, 'adresse' => null, 'is_proforma' => true];

        $reply = $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $body)->assertCreated();

        $this->assertNull($reply->json('factID'));
        $vente = Vente::query()->findOrFail($reply->json('venteID'));
        $this->assertSame(['proforma', true, 40000.0], [$vente->statut, $vente->is_proforma, $vente->montant_total]);
        $this->assertSame(2.0, $this->quantite($this->scie));
        $this->assertSame(0, MouvementStock::query()->count());
        $this->assertNull($vente->facture);
    }

    public function test_a_credit_sale_keeps_what_is_owed(): void
    {
        $body = $this->vente([$this->ligne($this->marteau, 2)], [
            'type_paiement' => 'credit', 'moyen_paiement' => 'credit', 'montant_avance' => 4000, 'client_nom' => 'Moussa',
        ]);

        $venteId = $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $body)->assertCreated()->json('venteID');

        $vente = Vente::query()->findOrFail($venteId);
        $this->assertSame(['credit', 4000.0, 6000.0], [$vente->statut, $vente->montant_avance, $vente->montant_restant]);
        $this->assertSame('Moussa', $vente->client->nom);
    }

    /** @dataProvider customers */
    public function test_the_customer_is_matched_or_created_from_name_and_phone(string $nom, ?string $numero, ?string $expected, int $clients): void
    {
        Client::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Awa Traoré', 'telephone' => '70 11 22 33']);
        Client::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Issa Diallo']);
        Client::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Émile Sanogo']);

        $venteId = $this->api('POST', 'ventes', $this->vendeur, $this->boutique,
            $this->vente([$this->ligne($this->marteau, 1)], ['client_nom' => $nom, 'client_numero' => $numero]))
            ->assertCreated()->json('venteID');

        $this->assertSame($expected, Vente::query()->findOrFail($venteId)->client?->nom);
        $this->assertSame($clients, Client::query()->count());
        $this->api('GET', "facture/$venteId", $this->vendeur, $this->boutique)->assertJsonPath('0.nomClient', $expected);
    }

    public function customers(): array
    {
        return [
            'same phone written otherwise' => ['A. Traoré', '70-11-22-33', 'Awa Traoré', 3],
            'same name, no phone' => ['issa diallo', null, 'Issa Diallo', 3],
            'same accented name in another case' => ['ÉMILE SANOGO', null, 'Émile Sanogo', 3],
            'new phone' => ['Issa Diallo', '76 00 00 00', 'Issa Diallo', 4],
            'new name' => ['Fatou Koné', '', 'Fatou Koné', 4],
            'walk-in customer' => ['ANONYME', null, null, 3],
        ];
    }

    public function test_invoices_of_another_boutique_are_not_shown(): void
    {
        $venteId = $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $this->vente([$this->ligne($this->marteau, 1)]))->json('venteID');
        $autre = $this->boutique();

        $this->api('GET', "facture/$venteId", $this->owner(), $autre)->assertNotFound();
        $this->api('POST', 'ventes', $this->staff('comptable', $this->boutique), $this->boutique, $this->vente([$this->ligne($this->marteau, 1)]))
            ->assertForbidden();
    }
}
