<?php

namespace Tests\Feature\Catalogue;

use App\Models\Categorie;
use Illuminate\Database\QueryException;
use Illuminate\Support\Facades\DB;
use Tests\TestCase;

class CategorieTest extends TestCase
{
    public function test_categories_are_kept_per_boutique(): void
    {
        $boutique = $this->boutique();
        $gestionnaire = $this->staff('gestionnaire', $boutique);

        $id = $this->api('POST', 'categories', $gestionnaire, $boutique, [
            'id' => null, 'nom' => 'Boissons', 'description' => 'Rayon frais', 'boutique_id' => 999, 'created_at' => null,
        ])->assertCreated()->assertJsonPath('categorie.boutique_id', $boutique->id)->json('categorie.id');

        $this->api('PUT', "categories/$id", $gestionnaire, $boutique, ['nom' => 'Boissons fraîches', 'description' => null])
            ->assertOk()->assertJsonPath('categorie.nom', 'Boissons fraîches');
        $this->api('GET', "categories/$id", $gestionnaire, $boutique)->assertOk()->assertJsonPath('description', null);
        $this->api('GET', 'categories', $this->owner(), $this->boutique())->assertExactJson([]);
        $this->api('GET', "categories/$id", $this->owner(), $this->boutique())->assertNotFound();

        $this->api('DELETE', "categories/$id", $gestionnaire, $boutique)->assertOk();
        $this->api('GET', 'categories', $gestionnaire, $boutique)->assertExactJson([]);
    }

    public function test_a_category_sent_twice_from_the_offline_queue_is_created_once(): void
    {
        $boutique = $this->boutique();
        $body = ['nom' => 'Épicerie', 'offline_id' => 'off_cat_1765000000000_abcde'];

        $first = $this->api('POST', 'categories', $this->owner(), $boutique, $body)->json('categorie.id');
        $second = $this->api('POST', 'categories', $this->owner(), $boutique, $body)->json('categorie.id');
        // Categories made online carry an empty offline id, or none: each is its own.
        foreach (['Boissons', 'Conserves'] as $nom) {
            $this->api('POST', 'categories', $this->owner(), $boutique, ['nom' => $nom, 'offline_id' => ''])->assertCreated();
        }

        $this->assertSame($first, $second);
        $this->assertSame(3, Categorie::query()->count());
    }

    /** @dataProvider offlineTables */
    public function test_two_copies_of_one_offline_id_cannot_both_be_stored(string $table, array $row): void
    {
        // The check before creating misses a copy arriving at the same moment: the index refuses it.
        $boutique = $this->boutique();
        $row += ['boutique_id' => $boutique->id, 'nom' => 'Copie', 'offline_id' => 'off_1765000000000_dup'];
        DB::table($table)->insert($row);
        DB::table($table)->insert(['boutique_id' => $this->boutique()->id] + $row);

        $this->expectException(QueryException::class);
        DB::table($table)->insert($row);
    }

    public static function offlineTables(): array
    {
        return ['categories' => ['categories', []], 'produits' => ['produits', ['prix_vente' => 1000]]];
    }

    public function test_a_name_is_required(): void
    {
        $this->api('POST', 'categories', $this->owner(), $this->boutique(), ['nom' => ' '])
            ->assertStatus(422)->assertJsonPath('errors.nom.0', 'Le champ nom est obligatoire.');
    }
}
