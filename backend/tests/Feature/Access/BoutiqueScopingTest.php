<?php

namespace Tests\Feature\Access;

use Tests\TestCase;

class BoutiqueScopingTest extends TestCase
{
    /** @dataProvider protectedCalls */
    public function test_every_shop_endpoint_needs_a_token(string $method, string $uri): void
    {
        $this->json($method, "/api/$uri")
            ->assertStatus(401)
            ->assertJsonStructure(['message', 'error']);
    }

    public function protectedCalls(): array
    {
        return [
            ['GET', 'user'], ['GET', 'user/1'], ['GET', 'user/check-status'], ['GET', 'boutiques'],
            ['GET', 'boutiques/1'], ['GET', 'natures'], ['POST', 'natures'], ['GET', 'backup/stats'],
            ['GET', 'backup/download'], ['GET', 'global-search?q=x'], ['POST', 'logout'],
        ];
    }

    public function test_a_forged_token_is_refused(): void
    {
        $this->getJson('/api/boutiques', ['Authorization' => 'Bearer '.str_repeat('a', 64)])->assertStatus(401);
    }

    public function test_a_user_of_boutique_a_naming_boutique_b_gets_403(): void
    {
        [$a, $b] = [$this->boutique(), $this->boutique()];
        $seller = $this->staff('vendeur', $a);

        $this->api('GET', 'global-search?q=', $seller, $b)
            ->assertStatus(403)
            ->assertJsonPath('error', 'Accès refusé : cette boutique ne fait pas partie de vos établissements.');
        $this->api('GET', 'global-search?q=', $seller, $a)->assertOk();
    }

    public function test_an_owner_cannot_name_another_owners_boutique(): void
    {
        $mine = $this->boutique();
        $theirs = $this->boutique('default', [], $this->createOwner('other@test.local'));

        $this->api('GET', 'boutiques', $this->owner(), $theirs)->assertStatus(403);
        $this->api('GET', "boutiques/{$theirs->id}", $this->owner(), $mine)->assertStatus(404);
    }

    /** @dataProvider malformedBoutiqueIds */
    public function test_malformed_boutique_ids_are_refused(string $header): void
    {
        $this->boutique();
        $this->getJson('/api/boutiques', ['X-Boutique-Id' => $header] + $this->headersFor($this->owner()))->assertStatus(403);
    }

    public function malformedBoutiqueIds(): array
    {
        return [['abc'], ['1 OR 1=1'], ['-1'], ['999']];
    }

    public function test_the_header_text_null_counts_as_no_boutique(): void
    {
        $boutique = $this->boutique();
        $manager = $this->staff('gestionnaire', $boutique);

        // A bound account then works in its own boutique.
        $this->getJson('/api/global-search?q=', ['X-Boutique-Id' => 'null'] + $this->headersFor($manager))->assertOk();
        // An administrator with no boutique chosen is asked to choose one.
        $this->getJson('/api/global-search?q=', ['X-Boutique-Id' => 'null'] + $this->headersFor($this->owner()))
            ->assertStatus(400)->assertJsonPath('message', 'Aucune boutique sélectionnée. Veuillez choisir une boutique.');
    }

    public function test_boutique_list_is_the_network_for_administrators_and_the_own_boutique_for_staff(): void
    {
        [$a, $b] = [$this->boutique('vetement'), $this->boutique('carburant')];
        $this->boutique('default', [], $this->createOwner('other@test.local'));
        $admin1 = $this->staff('admin1', null);
        $seller = $this->staff('vendeur', $b);

        $this->api('GET', 'boutiques', $this->owner())->assertOk()->assertJsonCount(2)
            ->assertJsonPath('0.nature.slug', 'vetement');
        $this->api('GET', 'boutiques', $admin1)->assertOk()->assertJsonCount(2);
        $this->api('GET', 'boutiques', $seller)->assertOk()->assertJsonCount(1)->assertJsonPath('0.id', $b->id);
        $this->api('GET', "boutiques/{$a->id}", $seller)->assertStatus(404);
    }

    public function test_cors_allows_the_asset_origin_only(): void
    {
        $preflight = ['Origin' => 'korvel://app', 'Access-Control-Request-Method' => 'POST'];
        $this->call('OPTIONS', '/api/login', [], [], [], $this->transformHeadersToServerVars($preflight))
            ->assertStatus(204)
            ->assertHeader('Access-Control-Allow-Origin', 'korvel://app')
            ->assertHeader('Access-Control-Allow-Headers');

        // Error replies carry the header too, so that the page can read them.
        $this->getJson('/api/boutiques', ['Origin' => 'http://127.0.0.1:4300'])
            ->assertStatus(401)->assertHeader('Access-Control-Allow-Origin', 'http://127.0.0.1:4300');

        $this->getJson('/api/boutiques', ['Origin' => 'http://evil.test'])
            ->assertStatus(401)->assertHeaderMissing('Access-Control-Allow-Origin');
    }
}
