<?php

namespace Tests\Feature\Catalogue;

use App\Http\Resources\ProduitResource;
use App\Models\Boutique;
use App\Models\Categorie;
use App\Models\Produit;
use App\Models\User;
use App\Services\Catalogue\ProduitCatalogue;
use Illuminate\Support\Carbon;
use Tests\TestCase;

/** GET /produits: the whole catalogue the till and its offline copy load, as a product reads alone. */
class ProduitListingTest extends TestCase
{
    private Boutique $boutique;
    private User $vendeur;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->vendeur = $this->staff('vendeur', $this->boutique);
    }

    public function test_each_listed_product_reads_as_its_own_sheet_less_the_record_dates(): void
    {
        $autre = $this->boutique();
        $outils = Categorie::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Outillage']);
        $ancienne = Categorie::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Ancienne gamme']);
        $this->product($this->boutique, ['nom' => 'Étau', 'categorie_id' => $outils->id, 'reference' => 'E-1',
            'code_barre' => '6001', 'description' => 'Mâchoires 100 mm', 'image' => 'produits/0a1b-2c.png',
            'config' => ['marque' => 'Sodeci', 'tailles' => ['S', 'M']]], 7.5, 12500);
        $this->product($this->boutique, ['nom' => 'Bêche', 'categorie_id' => $ancienne->id, 'image' => 'default.png'])
            ->stocks()->first()->update(['date_reapprovisionnement' => Carbon::parse('2026-03-01 08:30:00'), 'description' => 'Rayon 2']);
        $ancienne->delete();
        // Created elsewhere, received here by transfer.
        $this->stock($this->product($autre, ['nom' => 'Arrosoir']), $this->boutique, 4, 3000);
        // Created here, never stocked.
        Produit::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Corde', 'prix_vente' => 800]);
        $this->product($this->boutique, ['nom' => 'Binette'])->delete();
        $this->product($autre, ['nom' => 'Pelle']);

        $listed = $this->api('GET', 'produits', $this->vendeur, $this->boutique)->assertOk()->json();

        $expected = app(ProduitCatalogue::class)->query($this->boutique)->orderBy('nom')->get()
            ->map(fn ($produit) => json_decode(json_encode((new ProduitResource($produit))->resolve()), true))
            ->map(function (array $produit) {
                unset($produit['created_at'], $produit['updated_at'], $produit['deleted_at']);
                if ($produit['stock'] !== null) {
                    unset($produit['stock']['updated_at']);
                }

                return $produit;
            })->all();
        $this->assertSame(['Arrosoir', 'Bêche', 'Corde', 'Étau'], array_column($listed, 'nom'));
        $this->assertEquals($expected, $listed);
        $this->assertSame('Ancienne gamme', $listed[1]['categorie']['nom'], 'a binned category still names its products');
        $this->assertSame('2026-03-01T08:30:00+00:00', $listed[1]['stock']['date_reapprovisionnement']);
        $this->assertNull($listed[2]['stock']);
        $this->assertSame(['marque' => 'Sodeci', 'tailles' => ['S', 'M']], $listed[3]['config']);
        $this->assertStringEndsWith('/api/produits/images/0a1b-2c.png', $listed[3]['image']);
    }

    public function test_a_client_that_accepts_gzip_gets_the_same_list_compressed(): void
    {
        for ($i = 1; $i <= 30; $i++) {
            $this->product($this->boutique, ['nom' => sprintf('Cahier grand format %02d', $i)]);
        }
        $headers = $this->headersFor($this->vendeur, $this->boutique);

        $plain = $this->get('/api/produits', $headers)->assertOk();
        $gzipped = $this->get('/api/produits', $headers + ['Accept-Encoding' => 'gzip, deflate, br, zstd'])->assertOk();
        $refused = $this->get('/api/produits', $headers + ['Accept-Encoding' => 'gzip;q=0, br'])->assertOk();

        $this->assertNull($plain->headers->get('Content-Encoding'));
        $this->assertSame('gzip', $gzipped->headers->get('Content-Encoding'));
        $this->assertSame((string) strlen($gzipped->getContent()), $gzipped->headers->get('Content-Length'));
        $this->assertLessThan(strlen($plain->getContent()) / 4, strlen($gzipped->getContent()));
        $this->assertSame($plain->json(), json_decode(gzdecode($gzipped->getContent()), true));
        $this->assertNull($refused->headers->get('Content-Encoding'), 'q=0 refuses gzip');
        foreach ([$plain, $gzipped, $refused] as $reply) {
            $this->assertContains('Accept-Encoding', $reply->getVary());
        }
    }

    public function test_small_and_binary_replies_are_sent_as_they_are(): void
    {
        $gzip = ['Accept-Encoding' => 'gzip'];
        $small = $this->get('/api/produits', $this->headersFor($this->vendeur, $this->boutique) + $gzip)->assertOk();
        $this->assertSame([], $small->json());
        $this->assertNull($small->headers->get('Content-Encoding'));

        $folder = storage_path('app/produits');
        @mkdir($folder, 0775, true);
        file_put_contents("$folder/0f0f-1e.png", str_repeat("\x89PNG", 1000));
        $image = $this->get('/api/produits/images/0f0f-1e.png', $gzip)->assertOk();
        $this->assertNull($image->headers->get('Content-Encoding'));
    }
}
