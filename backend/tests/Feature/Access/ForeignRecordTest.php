<?php

namespace Tests\Feature\Access;

use App\Models\Boutique;
use App\Models\Categorie;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\User;
use Illuminate\Http\UploadedFile;
use Tests\TestCase;

/**
 * Every endpoint taking an id reaches only the records of the boutique the
 * request works in: a record of a sister boutique or of another owner's
 * network is "not found", and stays as it was.
 */
class ForeignRecordTest extends TestCase
{
    private Boutique $mine;
    private User $manager;

    protected function setUp(): void
    {
        parent::setUp();
        $this->mine = $this->boutique();
        $this->manager = $this->staff('gestionnaire', $this->mine,
            ['can_reappro' => true, 'can_change_prices' => true, 'can_view_ca' => true, 'can_view_margins' => true]);
    }

    /** A product, a binned product, a category and an invoiced sale of the boutique. */
    private function records(Boutique $boutique): array
    {
        $categorie = Categorie::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Étrangère']);
        $produit = $this->product($boutique, ['nom' => 'Étranger', 'reference' => 'EXT-1', 'categorie_id' => $categorie->id], 8);
        $jete = $this->product($boutique, ['nom' => 'Jeté', 'reference' => 'EXT-2'], 3);
        $jete->delete();
        $vente = $this->invoicedSale($boutique, null, 5000);

        return compact('categorie', 'produit', 'jete', 'vente');
    }

    /** @dataProvider foreignCalls */
    public function test_a_record_of_another_boutique_is_not_found_and_unchanged(string $whose, string $method, string $uri, array $body, int $status): void
    {
        $theirs = $whose === 'sister' ? $this->boutique() : $this->boutique('default', [], $this->createOwner('other@test.local'));
        $records = $this->records($theirs);
        $ids = ['{produit}' => $records['produit']->id, '{jete}' => $records['jete']->id,
            '{categorie}' => $records['categorie']->id, '{vente}' => $records['vente']->id];
        $body = json_decode(strtr(json_encode($body), array_map(fn ($id) => (string) $id, $ids)), true);
        $before = $this->snapshot($records);

        foreach ([$this->manager, $this->owner()] as $user) {
            $this->api($method, strtr($uri, $ids), $user, $this->mine, $body)->assertStatus($status);
        }

        $this->assertSame($before, $this->snapshot($records));
        $this->assertSame(0, Stock::query()->where('boutique_id', $this->mine->id)->count(), 'no stock line of a foreign product here');
    }

    public function foreignCalls(): array
    {
        $calls = [
            'product' => ['GET', 'produits/{produit}', [], 404],
            'product form' => ['GET', 'produits/editProd/{produit}', [], 404],
            'product in the network' => ['GET', 'produits/{produit}/disponibilites-filiales', [], 404],
            'product update' => ['PUT', 'produits/{produit}', ['nom' => 'Piraté', 'quantite' => 0, 'prix_vente' => 1], 404],
            'product update (form post)' => ['POST', 'produits/{produit}', ['nom' => 'Piraté', 'quantite' => 0], 404],
            'product to the bin' => ['DELETE', 'produits/{produit}', [], 404],
            'product out of the bin' => ['POST', 'produits/{jete}/restore', ['quantite' => 50], 404],
            'stock count' => ['POST', 'stocks/adjustment', ['produit_id' => '{produit}', 'quantite_physique' => 0, 'motif' => 'Autre motif'], 404],
            'category' => ['GET', 'categories/{categorie}', [], 404],
            'category update' => ['PUT', 'categories/{categorie}', ['nom' => 'Piratée'], 404],
            'category delete' => ['DELETE', 'categories/{categorie}', [], 404],
            'invoice' => ['GET', 'facture/{vente}', [], 404],
            'invoice PDF' => ['POST', 'pdf/generate', ['type' => 'facture', 'id' => '{vente}'], 404],
            'sale of a foreign product' => ['POST', 'ventes', ['produits' => [['produits' => ['id' => '{produit}'], 'quantite' => 1]]], 422],
        ];
        $cases = [];
        foreach (['sister', 'other owner'] as $whose) {
            foreach ($calls as $name => $call) {
                $cases["$name of a $whose boutique"] = [$whose, ...$call];
            }
        }

        return $cases;
    }

    public function test_an_import_never_updates_a_foreign_product_with_the_same_reference(): void
    {
        $records = $this->records($this->boutique('default', [], $this->createOwner('other@test.local')));
        $before = $this->snapshot($records);
        $file = UploadedFile::fake()->createWithContent('p.csv',
            "nom;reference;prix_achat;prix_vente;prix_master;quantite;description\nPiraté;EXT-1;1;1;1;40;\n");

        $this->post('/api/produits/import-csv', ['file' => $file, 'categorie_id' => 1], $this->headersFor($this->manager, $this->mine))
            ->assertOk()->assertJsonPath('crees', 1)->assertJsonPath('mis_a_jour', 0);

        $this->assertSame($before, $this->snapshot($records));
    }

    /** @dataProvider foreignAccounts */
    public function test_accounts_and_boutiques_of_another_network_are_not_found(string $method, string $uri, array $body): void
    {
        $other = $this->createOwner('other@test.local');
        $theirs = $this->boutique('default', [], $other);
        $seller = $this->staff('vendeur', $theirs);
        $uri = strtr($uri, ['{boutique}' => $theirs->id, '{user}' => $seller->id, '{owner}' => $other->id]);

        $this->api($method, $uri, $this->owner(), $this->mine, $body)->assertNotFound();

        $this->assertSame([$theirs->nom, $seller->boutique_id], [$theirs->fresh()->nom, $seller->fresh()->boutique_id]);
    }

    public function foreignAccounts(): array
    {
        return [
            'their boutique' => ['GET', 'boutiques/{boutique}', []],
            'their boutique update' => ['PUT', 'boutiques/{boutique}', ['nom' => 'Piratée', 'nature_id' => 1]],
            'their boutique delete' => ['DELETE', 'boutiques/{boutique}', []],
            'their seller' => ['GET', 'user/{user}', []],
            'their owner' => ['GET', 'user/{owner}', []],
        ];
    }

    private function snapshot(array $records): array
    {
        $produit = Produit::withTrashed()->findOrFail($records['produit']->id);
        $jete = Produit::withTrashed()->findOrFail($records['jete']->id);

        return [
            $produit->nom, $produit->prix_vente, $produit->deleted_at?->toIso8601String(), $jete->deleted_at?->toIso8601String(),
            Stock::query()->where('produit_id', $produit->id)->pluck('quantite', 'boutique_id')->all(),
            Stock::query()->where('produit_id', $jete->id)->pluck('quantite', 'boutique_id')->all(),
            Categorie::withTrashed()->findOrFail($records['categorie']->id)->nom,
            Categorie::withTrashed()->findOrFail($records['categorie']->id)->deleted_at?->toIso8601String(),
        ];
    }
}
