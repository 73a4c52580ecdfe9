<?php

namespace Tests\Feature\Natures;

use App\Models\Boutique;
use App\Models\Nature;
use Database\Seeders\NatureCatalogue;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\DB;
use Illuminate\Support\Facades\Schema;
use Tests\TestCase;

/** Built-in natures are shared and read-only; an owner's natures are that network's alone. */
class NatureOwnershipTest extends TestCase
{
    private const BUILT_IN_REFUSAL = 'Les natures intégrées sont communes à toutes les boutiques et ne peuvent être ni modifiées ni supprimées. Créez plutôt votre propre nature.';

    /** @dataProvider builtInChanges */
    public function test_no_owner_changes_a_built_in_nature(string $role, string $method, string $slug): void
    {
        $boutique = $this->boutique($slug);
        $user = $role === 'admin' ? $this->owner() : $this->staff($role, null);
        $nature = Nature::query()->where('slug', $slug)->firstOrFail();

        $this->api($method, "natures/{$nature->id}", $user, $boutique, ['name' => 'Renommée', 'config' => ['units' => ['sac']]])
            ->assertForbidden()->assertJsonPath('error', self::BUILT_IN_REFUSAL);

        $this->assertEquals($nature->toArray(), $nature->fresh()->toArray());
    }

    public function builtInChanges(): array
    {
        return [
            'owner renames the default nature' => ['admin', 'PUT', 'default'],
            'owner renames a nature in use' => ['admin', 'PUT', 'vetement'],
            'delegated administrator renames one' => ['admin1', 'PUT', 'carburant'],
            'owner deletes the default nature' => ['admin', 'DELETE', 'default'],
            'owner deletes an unused one' => ['admin', 'DELETE', 'librairie'],
        ];
    }

    public function test_an_owners_nature_serves_the_network_and_no_other(): void
    {
        $mine = $this->boutique();
        $seller = $this->staff('vendeur', $mine);
        $other = $this->createOwner('other@test.local');
        $theirs = $this->boutique('default', [], $other);
        $id = $this->api('POST', 'natures', $this->owner(), $mine, ['name' => 'Pharmacie', 'config' => ['units' => ['boîte']]])
            ->assertCreated()->assertJsonPath('nature.is_system', false)->json('nature.id');

        // The network sees it beside the built-in ones, and may give it to a boutique.
        $names = $this->api('GET', 'natures', $seller, $mine)->assertOk()->json('*.name');
        $this->assertSame([...array_column(NatureCatalogue::NATURES, 'name'), 'Pharmacie'], $names);
        $this->api('PUT', "boutiques/{$mine->id}", $this->owner(), $mine, ['nom' => 'Officine', 'nature_id' => $id])->assertOk();
        $this->assertSame($id, $mine->fresh()->nature_id);

        // Another network neither sees nor uses it.
        $this->assertNotContains('Pharmacie', $this->api('GET', 'natures', $other, $theirs)->assertOk()->json('*.name'));
        $this->api('GET', "natures/$id", $other, $theirs)->assertNotFound();
        $boutique = ['nom' => 'Pharmacie bis', 'nature_id' => $id];
        foreach ([
            ['POST', 'boutiques', $boutique],
            ['PUT', "boutiques/{$theirs->id}", $boutique],
            ['POST', 'boutiques/store-with-manager', ['boutique' => $boutique, 'manager' => ['name' => 'G', 'email' => 'g@test.local', 'password' => 'secret-123']]],
        ] as [$method, $uri, $body]) {
            $this->api($method, $uri, $other, $theirs, $body)->assertStatus(422)->assertJsonValidationErrors($method === 'PUT' || $uri === 'boutiques' ? 'nature_id' : 'boutique.nature_id');
        }
        $this->assertSame(1, Boutique::query()->where('owner_id', $other->id)->count());
        $this->assertNotSame($id, $theirs->fresh()->nature_id);
    }

    /** Natures created before natures had owners: each goes to the one owner the data names, else stays shared. */
    public function test_existing_natures_find_their_owner(): void
    {
        $migration = require database_path('migrations/2026_01_01_008000_add_owner_id_to_natures.php');
        $this->dropOwnerColumn();
        $nature = fn (string $slug) => DB::table('natures')->insertGetId(['slug' => $slug, 'name' => ucfirst($slug), 'is_active' => true]);
        $used = $nature('pharmacie');
        $shared = $nature('quincaillerie-auto');
        $unused = $nature('cosmetiques');
        $this->boutique('default', ['nature_id' => $used]);
        $this->boutique('default', ['nature_id' => $shared]);
        $other = $this->createOwner('other@test.local');
        $this->boutique('default', ['nature_id' => $shared], $other);

        $migration->up();

        $owners = DB::table('natures')->orderBy('id')->pluck('owner_id', 'slug')->map(fn ($id) => $id === null ? null : (int) $id)->all();
        $this->assertSame(array_fill_keys(array_column(NatureCatalogue::NATURES, 'slug'), null) + [
            'pharmacie' => $this->owner()->id, 'quincaillerie-auto' => null, 'cosmetiques' => null,
        ], $owners, 'used by one owner: that owner; by two: shared; unused with two owners on the server: shared');

        // On a standalone computer (one owner) an unused nature is that owner's.
        DB::table('users')->where('id', $other->id)->update(['role' => 'gestionnaire', 'owner_id' => $this->owner()->id]);
        DB::table('boutiques')->where('owner_id', $other->id)->delete();
        $this->dropOwnerColumn();
        $migration->up();
        $this->assertSame($this->owner()->id, (int) DB::table('natures')->where('id', $unused)->value('owner_id'));
        $this->assertNull(DB::table('natures')->where('slug', 'default')->value('owner_id'));
    }

    /** The natures table as it was before natures had owners. */
    private function dropOwnerColumn(): void
    {
        Schema::table('natures', fn (Blueprint $table) => $table->dropIndex(['owner_id']));
        DB::statement('ALTER TABLE natures DROP COLUMN owner_id');
    }
}
