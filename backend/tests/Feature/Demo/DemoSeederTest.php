<?php

namespace Tests\Feature\Demo;

use App\Models\Boutique;
use App\Models\Nature;
use App\Models\User;
use Database\Seeders\DemoSeeder;
use Tests\TestCase;

class DemoSeederTest extends TestCase
{
    public function test_demo_network_has_a_boutique_per_nature_and_an_account_per_role(): void
    {
        $this->seed(DemoSeeder::class);
        $this->seed(DemoSeeder::class); // a second run adds nothing

        $slugs = Boutique::query()->with('nature')->get()->pluck('nature.slug')->sort()->values()->all();
        $this->assertSame(Nature::query()->orderBy('slug')->pluck('slug')->all(), $slugs);

        foreach (['admin', 'admin1', 'gestionnaire', 'vendeur', 'comptable'] as $role) {
            $reply = $this->postJson('/api/login', ['email' => "$role@korvel.demo", 'password' => 'demo1234']);
            $reply->assertOk()->assertJsonPath('user.role', $role);
            $token = $reply->json('access_token');
            $boutique = $reply->json('boutique_id') ?? Boutique::query()->orderBy('id')->value('id');

            $search = $this->getJson('/api/global-search?q=', ['Authorization' => "Bearer $token", 'X-Boutique-Id' => (string) $boutique]);
            $search->assertOk();
            $this->assertNotEmpty($search->json('produits'), $role);
        }
        $owner = User::query()->where('email', 'admin@korvel.demo')->firstOrFail();
        $this->api('GET', 'global-search?q=%40', $owner, Boutique::query()->orderBy('id')->first())
            ->assertJsonPath('clients.0.has_credit', true);
    }
}
