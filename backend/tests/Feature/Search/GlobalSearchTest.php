<?php

namespace Tests\Feature\Search;

use App\Models\Categorie;
use App\Models\Client;
use App\Models\Vente;
use Tests\TestCase;

class GlobalSearchTest extends TestCase
{
    public function test_products_carry_stock_status_and_other_boutiques_holding_them(): void
    {
        $here = $this->boutique('alimentation');
        $branch = $this->boutique('alimentation', ['nom' => 'Filiale Kati', 'adresse' => 'Kati centre', 'telephone' => '76 11 22 33']);
        $otherNetwork = $this->boutique('default', [], $this->createOwner('other@test.local'));
        $blocked = $this->boutique('alimentation', ['is_active' => false]);
        $rice = Categorie::query()->create(['boutique_id' => $here->id, 'nom' => 'Céréales']);

        $out = $this->product($here, ['nom' => 'Riz parfumé 25kg', 'reference' => 'RIZ-25', 'categorie_id' => $rice->id], 0, 15000);
        $this->stock($out, $branch, 7, 15500);
        // Same reference in the branch's own catalogue counts too; another
        // owner's stock and a blocked boutique's never do.
        $this->product($branch, ['nom' => 'Riz 25kg (Kati)', 'reference' => 'riz-25'], 3);
        $this->product($otherNetwork, ['nom' => 'Riz', 'reference' => 'RIZ-25'], 50);
        $this->stock($out, $blocked, 30);
        $this->product($here, ['nom' => 'Riz brisé 5kg'], 4, 3000);
        $this->product($here, ['nom' => 'Riz local 1kg'], 40, 700);

        $reply = $this->api('GET', 'global-search?q='.urlencode('# riz'), $this->owner(), $here)->assertOk();

        $reply->assertJsonPath('mode', 'produits')->assertJsonPath('query', '# riz')
            ->assertJsonPath('clients', [])->assertJsonPath('factures', [])->assertJsonPath('total_count', 3);
        $products = collect($reply->json('produits'))->keyBy('nom');
        $this->assertSame(['rupture', 'faible', 'disponible'], [
            $products['Riz parfumé 25kg']['stock_status'],
            $products['Riz brisé 5kg']['stock_status'],
            $products['Riz local 1kg']['stock_status'],
        ]);
        $parfume = $products['Riz parfumé 25kg'];
        $this->assertSame('Céréales', $parfume['categorie_nom']);
        $this->assertEquals(15000, $parfume['prix_detail']);
        $this->assertEquals(10, $parfume['total_stock_filiales']);
        $this->assertCount(1, $parfume['filiales_disponibles']);
        $this->assertSame(
            ['boutique_id' => $branch->id, 'nom' => 'Filiale Kati', 'adresse' => 'Kati centre', 'telephone' => '76 11 22 33'],
            array_intersect_key($parfume['filiales_disponibles'][0], array_flip(['boutique_id', 'nom', 'adresse', 'telephone']))
        );
        $this->assertEquals(15500, $parfume['filiales_disponibles'][0]['prix_vente']);
    }

    public function test_customers_carry_their_debts_and_invoices_their_balance(): void
    {
        $boutique = $this->boutique();
        $awa = Client::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Awa Koné', 'telephone' => '70 12 34 56']);
        $ali = Client::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Ali Koné']);
        $this->invoicedSale($boutique, $awa, 10000, 4000);
        $this->invoicedSale($boutique, $awa, 6000, 1500);
        $this->invoicedSale($boutique, $awa, 3000, 2000, ['statut' => Vente::STATUT_ANNULEE]);
        $paid = $this->invoicedSale($boutique, $ali, 2000);

        $reply = $this->api('GET', 'global-search?q=kon', $this->owner(), $boutique)->assertOk();

        $reply->assertJsonPath('mode', 'all')->assertJsonPath('total_count', 2 + 3);
        $this->assertSame([
            ['nom' => 'Awa Koné', 'has_credit' => true, 'total_dette' => 5500, 'count_credits' => 2],
            ['nom' => 'Ali Koné', 'has_credit' => false, 'total_dette' => 0, 'count_credits' => 0],
        ], collect($reply->json('clients'))->map(fn ($c) => array_intersect_key($c, array_flip(['nom', 'has_credit', 'total_dette', 'count_credits'])))->all());

        $invoice = collect($reply->json('factures'))->firstWhere('id', $paid->id);
        $this->assertSame(['paye', 0, sprintf('FAC-%s-%05d', date('Y'), $paid->id)], [$invoice['statut'], $invoice['montant_restant'], $invoice['numero']]);

        $this->api('GET', 'global-search?q='.urlencode('! ').$paid->id.'&type=factures', $this->owner(), $boutique)
            ->assertJsonPath('mode', 'factures')->assertJsonCount(1, 'factures')->assertJsonPath('factures.0.id', $paid->id);
    }

    public function test_search_stays_in_the_current_boutique_and_treats_wildcards_as_text(): void
    {
        [$a, $b] = [$this->boutique(), $this->boutique()];
        $this->product($a, ['nom' => 'Savon 100% karité']);
        $this->product($a, ['nom' => 'Savon noir']);
        $this->product($b, ['nom' => 'Savon de B']);
        Client::query()->create(['boutique_id' => $b->id, 'nom' => 'Client de B']);

        $this->api('GET', 'global-search?q='.urlencode('100%'), $this->owner(), $a)
            ->assertJsonPath('total_count', 1)->assertJsonPath('produits.0.nom', 'Savon 100% karité');
        $this->api('GET', 'global-search?q=', $this->owner(), $a)
            ->assertJsonCount(2, 'produits')->assertJsonCount(0, 'clients');
    }

    /** @dataProvider accentedTerms */
    public function test_search_ignores_case_of_accented_letters(string $term, string $nom): void
    {
        $boutique = $this->boutique();
        $this->product($boutique, ['nom' => 'Étau d\'établi']);
        $this->product($boutique, ['nom' => 'Crème ÉCLAT']);

        $this->api('GET', 'global-search?q='.urlencode($term), $this->owner(), $boutique)
            ->assertJsonCount(1, 'produits')->assertJsonPath('produits.0.nom', $nom);
    }

    public function accentedTerms(): array
    {
        return [
            'lower-case term, capital in the name' => ['étau', 'Étau d\'établi'],
            'capital term, lower case in the name' => ['ÉTABLI', 'Étau d\'établi'],
            'inside a capitalised word' => ['éclat', 'Crème ÉCLAT'],
        ];
    }
}
