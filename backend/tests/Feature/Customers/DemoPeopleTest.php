<?php

namespace Tests\Feature\Customers;

use App\Models\Boutique;
use App\Models\User;
use Database\Seeders\DemoSeeder;
use Tests\TestCase;

class DemoPeopleTest extends TestCase
{
    public function test_demo_has_every_tier_overdue_debtors_and_staff_of_every_role(): void
    {
        $this->seed(DemoSeeder::class);
        $owner = User::query()->where('email', 'admin@korvel.demo')->firstOrFail();
        $centre = Boutique::query()->where('nom', 'Korvel Centre')->firstOrFail();

        $clients = collect($this->api('GET', 'clients', $owner, $centre)->assertOk()->json());
        $this->assertEqualsCanonicalizing(['VIP Platine', 'VIP Or', 'Argent', 'Bronze', 'Standard'], $clients->pluck('tier')->unique()->values()->all());
        $overdue = $clients->where('has_overdue', true)->keyBy('nom');
        $this->assertSame([15, 45], [$overdue['Aliou Maïga']['max_days_overdue'], $overdue['Kadiatou Bah']['max_days_overdue']]);
        $this->assertGreaterThan(0, $overdue['Kadiatou Bah']['aging']['over60']);

        $podium = $this->api('GET', 'clientsfidele', $owner, $centre)->json();
        $this->assertSame(['Société Kati Distribution', 'Hôtel Le Djoliba', 'Mariam Sissoko'], array_column(array_slice($podium, 0, 3), 'nom'));

        $this->assertEqualsCanonicalizing(['admin', 'admin1', 'gestionnaire', 'vendeur', 'comptable'], User::query()->pluck('role')->unique()->values()->all());
        $this->assertTrue(User::query()->where('is_active', false)->exists());
        foreach (['vendeur@korvel.demo', 'vendeur.reappro@korvel.demo', 'gestionnaire.mode@korvel.demo'] as $email) {
            $this->postJson('/api/login', ['email' => $email, 'password' => 'demo1234'])->assertOk();
        }
        $this->postJson('/api/login', ['email' => 'vendeur.bloque@korvel.demo', 'password' => 'demo1234'])->assertStatus(403);
    }
}
