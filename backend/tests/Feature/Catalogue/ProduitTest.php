<?php

namespace Tests\Feature\Catalogue;

use App\Models\Boutique;
use App\Models\Categorie;
use App\Models\MouvementStock;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\User;
use Illuminate\Http\UploadedFile;
use Tests\TestCase;

class ProduitTest extends TestCase
{
    private Boutique $boutique;
    private User $gestionnaire;
    private Categorie $categorie;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->gestionnaire = $this->staff('gestionnaire', $this->boutique, ['can_change_prices' => true]);
        $this->categorie = Categorie::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Outillage']);
    }

    private function createProduit(array $fields = [], ?UploadedFile $image = null): array
    {
        $body = $fields + [
            'nom' => 'Marteau', 'categorie_id' => $this->categorie->id, 'quantite' => 12, 'prix_vente' => 5000,
            'prix_detail' => 5000, 'prix_master' => 4500, 'prix_achat' => 3500, 'reference' => 'REF-1',
            'montantPaye' => 42000, 'montantEstime' => 18000, 'description' => 'Manche bois', 'dateAchat' => '2026-03-01',
        ];
        if ($image) {
            $body['image'] = $image;
        }
        $response = $this->post('/api/produits', $body, $this->headersFor($this->gestionnaire, $this->boutique));
        $response->assertCreated();

        return $response->json('produit');
    }

    public function test_creation_sets_the_stock_records_the_initial_movement_and_serves_the_picture(): void
    {
        $produit = $this->createProduit([], UploadedFile::fake()->image('photo.png', 40, 40));

        $this->assertSame(12.0, (float) $produit['stock']['quantite']);
        $this->assertSame(5000.0, (float) $produit['stock']['prix_vente']);
        $this->assertSame('Outillage', $produit['categorie']['nom']);
        $this->assertMatchesRegularExpression('#/api/produits/images/[a-f0-9-]+\.png$#', $produit['image']);
        $this->assertFileDoesNotExist(base_path('storage/app/produits'), 'pictures stay out of the installation');

        $this->get(parse_url($produit['image'], PHP_URL_PATH))->assertOk()->assertHeader('Content-Type', 'image/png');

        $sheet = $this->api('GET', 'produits/editProd/'.$produit['id'], $this->gestionnaire, $this->boutique)->assertOk();
        $sheet->assertJsonPath('inventaires.0.type', 'ajout');
        $this->assertSame(12.0, (float) $sheet->json('inventaires.0.quantite'));
        $this->assertSame('2026-03-01', substr($sheet->json('inventaires.0.date'), 0, 10));
        $this->assertSame($this->gestionnaire->name, $sheet->json('inventaires.0.user.name'));
    }

    public function test_pictures_are_served_only_by_their_generated_names(): void
    {
        $this->get('/api/produits/images/..%2F..%2Fdatabase.sqlite')->assertNotFound();
        $this->get('/api/produits/images/inconnu.png')->assertNotFound();
    }

    public function test_a_file_that_is_not_a_picture_is_refused(): void
    {
        $this->post('/api/produits', [
            'nom' => 'Scie', 'categorie_id' => $this->categorie->id,
            'image' => UploadedFile::fake()->create('notes.svg', 3, 'image/svg+xml'),
        ], $this->headersFor($this->gestionnaire, $this->boutique))->assertStatus(422)->assertJsonStructure(['errors' => ['image']]);
    }

    public function test_an_unknown_category_lands_in_the_boutique_general_category(): void
    {
        $produit = $this->createProduit(['categorie_id' => 999]);

        $this->assertSame('Général', $produit['categorie']['nom']);
        $this->assertSame(1, Categorie::query()->ofBoutique($this->boutique)->where('nom', 'Général')->count());
    }

    public function test_list_shows_the_current_boutique_stock_only(): void
    {
        $produit = $this->createProduit();
        $autre = $this->boutique();
        $admin = $this->owner();

        $this->api('GET', 'produits', $admin, $this->boutique)->assertOk()->assertJsonPath('0.stock.quantite', 12);
        $this->api('GET', 'produits', $admin, $autre)->assertOk()->assertExactJson([]);
        $this->api('GET', 'produits/editProd/'.$produit['id'], $admin, $autre)->assertNotFound();
    }

    public function test_update_without_price_permission_keeps_prices(): void
    {
        $produit = $this->createProduit();
        $sansPrix = $this->staff('gestionnaire', $this->boutique);

        $this->post('/api/produits/'.$produit['id'], [
            'nom' => 'Marteau 300g', 'reference' => 'REF-1', 'prix_detail' => '', 'prix_master' => '',
            'categorie_id' => (string) $this->categorie->id, 'description' => 'Manche bois', 'quantite' => 12,
            'prix_vente' => 9999, 'prix_achat' => 1,
        ], $this->headersFor($sansPrix, $this->boutique))->assertOk()
            ->assertJsonPath('produit.nom', 'Marteau 300g')
            ->assertJsonPath('produit.stock.prix_vente', 5000)
            ->assertJsonPath('produit.prix_master', 4500);
    }

    public function test_an_edit_never_changes_the_stock(): void
    {
        // The form loaded 12; two are sold meanwhile; the form sends its 12 back (or any other figure).
        $produit = $this->createProduit();
        $this->api('POST', 'ventes', $this->gestionnaire, $this->boutique, [
            'produits' => [['produits' => ['id' => $produit['id']], 'quantite' => 2]], 'type_paiement' => 'contant',
        ])->assertCreated();

        foreach ([12, 0, 50] as $quantite) {
            $this->post('/api/produits/'.$produit['id'], [
                'nom' => 'Marteau', 'categorie_id' => (string) $this->categorie->id, 'quantite' => $quantite, 'prix_vente' => 5000,
            ], $this->headersFor($this->gestionnaire, $this->boutique))->assertOk()->assertJsonPath('produit.stock.quantite', 10);
        }

        $this->assertSame(['vente', 'ajout'], MouvementStock::query()->where('produit_id', $produit['id'])->orderByDesc('id')->pluck('type')->all());
    }

    public function test_a_product_at_zero_in_stock_is_created_and_saved_without_a_movement(): void
    {
        $produit = $this->createProduit(['quantite' => 0]);
        $this->assertSame(0.0, (float) $produit['stock']['quantite']);

        $this->post('/api/produits/'.$produit['id'], ['nom' => 'Marteau', 'quantite' => 0, 'prix_vente' => 5000],
            $this->headersFor($this->gestionnaire, $this->boutique))->assertOk()->assertJsonPath('produit.stock.quantite', 0);
        $this->assertSame(0, MouvementStock::query()->count());
    }

    public function test_a_product_sent_again_with_its_offline_id_is_created_once(): void
    {
        $first = $this->createProduit(['offline_id' => 'off_prod_1765000000000_x1']);
        // The reply was lost: the queue sends the same product again.
        $again = $this->createProduit(['offline_id' => 'off_prod_1765000000000_x1', 'quantite' => 12]);
        $other = $this->createProduit(['offline_id' => 'off_prod_1765000000000_x2', 'reference' => 'REF-2']);
        // Products made online carry no offline id, or an empty one: each is its own.
        $this->createProduit(['offline_id' => '', 'reference' => 'REF-3']);
        $this->createProduit(['offline_id' => ' ', 'reference' => 'REF-4']);

        $this->assertSame($first['id'], $again['id']);
        $this->assertNotSame($first['id'], $other['id']);
        $this->assertSame([4, 12.0], [Produit::query()->count(), (float) Stock::query()->where('produit_id', $first['id'])->value('quantite')]);
        $this->assertSame(1, MouvementStock::query()->where('produit_id', $first['id'])->count());
    }

    public function test_update_with_price_permission_changes_prices_and_keeps_empty_ones(): void
    {
        $produit = $this->createProduit();

        $this->post('/api/produits/'.$produit['id'], [
            'nom' => 'Marteau', 'prix_detail' => '', 'prix_master' => '', 'categorie_id' => (string) $this->categorie->id,
            'quantite' => 12, 'prix_vente' => 5500, 'prix_achat' => 3600,
        ], $this->headersFor($this->gestionnaire, $this->boutique))->assertOk()
            ->assertJsonPath('produit.stock.prix_vente', 5500)
            ->assertJsonPath('produit.stock.prix_achat', 3600)
            ->assertJsonPath('produit.prix_master', 4500);
    }

    public function test_a_product_sent_back_whole_as_json_keeps_its_picture(): void
    {
        $produit = $this->createProduit([], UploadedFile::fake()->image('photo.png', 40, 40));

        $this->api('PUT', 'produits/'.$produit['id'], $this->gestionnaire, $this->boutique, ['nom' => 'Marteau arrache-clou'] + $produit)
            ->assertOk()->assertJsonPath('produit.nom', 'Marteau arrache-clou')->assertJsonPath('produit.image', $produit['image']);
    }

    public function test_bin_and_restore_with_a_quantity(): void
    {
        $produit = $this->createProduit();
        $id = $produit['id'];

        $this->api('DELETE', "produits/$id", $this->gestionnaire, $this->boutique)->assertOk()->assertJsonStructure(['message']);
        $this->api('GET', 'produits', $this->gestionnaire, $this->boutique)->assertExactJson([]);
        $this->api('GET', 'produits/trashed', $this->gestionnaire, $this->boutique)
            ->assertJsonPath('0.id', $id)->assertJsonPath('0.stock.quantite', 12);

        $this->api('POST', "produits/$id/restore", $this->gestionnaire, $this->boutique, ['quantite' => 7])
            ->assertOk()->assertJsonPath('produit.stock.quantite', 7);
        $this->api('GET', 'produits/trashed', $this->gestionnaire, $this->boutique)->assertExactJson([]);

        $sheet = $this->api('GET', "produits/editProd/$id", $this->gestionnaire, $this->boutique);
        $sheet->assertJsonPath('inventaires.0.description', 'Restauration depuis la corbeille')
            ->assertJsonPath('inventaires.0.sens', 'sortie');
        $this->assertSame(5.0, (float) $sheet->json('inventaires.0.quantite'));
    }

    public function test_a_cashier_may_read_but_not_change_the_catalogue(): void
    {
        $produit = $this->createProduit();
        $vendeur = $this->staff('vendeur', $this->boutique);

        $this->api('GET', 'produits', $vendeur, $this->boutique)->assertOk();
        $this->api('DELETE', 'produits/'.$produit['id'], $vendeur, $this->boutique)->assertForbidden();
        $this->api('POST', 'stocks/adjustment', $vendeur, $this->boutique, [])->assertForbidden();
    }
}
