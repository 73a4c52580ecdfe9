<?php

namespace Tests\Feature\Boutiques;

use App\Models\Boutique;
use App\Models\Nature;
use App\Models\User;
use Tests\TestCase;

class BoutiqueAdministrationTest extends TestCase
{
    private function opening(string $email): array
    {
        return [
            'boutique' => ['nom' => 'Korvel Kati', 'nature_id' => Nature::query()->where('slug', 'alimentation')->value('id'),
                'telephone' => '20 30 40 50', 'email' => $email, 'description_facture' => '', 'format_facture' => 'A5'],
            'manager' => ['name' => 'Mariam Touré', 'email' => $email, 'password' => ' six66 ', 'telephone' => '20 30 40 50'],
        ];
    }

    public function test_a_duplicate_manager_email_leaves_no_boutique_behind(): void
    {
        $main = $this->boutique();
        $taken = $this->staff('vendeur', $main);

        $this->api('POST', 'boutiques/store-with-manager', $this->owner(), $main, $this->opening($taken->email))
            ->assertStatus(422)->assertJsonValidationErrors('manager.email');

        $this->assertSame(1, Boutique::query()->count());
        $this->assertSame(2, User::query()->count());
    }

    public function test_the_new_manager_signs_in_inside_the_new_boutique(): void
    {
        $main = $this->boutique();

        $reply = $this->api('POST', 'boutiques/store-with-manager', $this->owner(), $main, $this->opening('mariam@test.local'))
            ->assertCreated()->assertJsonPath('message', 'Boutique et Gérant créés avec succès');

        $boutique = Boutique::query()->findOrFail($reply->json('boutique.id'));
        $this->assertSame([$this->owner()->id, 'A5', Boutique::DEFAULTS['description_facture']], [$boutique->owner_id, $boutique->format_facture, $boutique->description_facture]);
        // The password is taken as typed, spaces included.
        $login = $this->postJson('/api/login', ['email' => 'mariam@test.local', 'password' => ' six66 '])->assertOk();
        $this->assertSame(['gestionnaire', $boutique->id], [$login->json('user.role'), $login->json('boutique_id')]);
    }

    /** @dataProvider notOwners */
    public function test_only_administrators_open_boutiques_and_read_network_figures(string $role): void
    {
        $main = $this->boutique();
        $user = $this->staff($role, $main);
        $this->api('POST', 'boutiques/store-with-manager', $user, $main, $this->opening('x@test.local'))->assertStatus(403);
        $this->api('GET', 'boutiques-reports', $user, $main)->assertStatus(403);
        $this->assertSame(1, Boutique::query()->count());
    }

    public function notOwners(): array
    {
        return ['gestionnaire' => ['gestionnaire'], 'vendeur' => ['vendeur'], 'comptable' => ['comptable']];
    }

    public function test_an_admin1_cannot_create_a_manager_with_a_boutique(): void
    {
        $main = $this->boutique();
        $this->api('POST', 'boutiques/store-with-manager', $this->staff('admin1', null), $main, $this->opening('x@test.local'))
            ->assertStatus(403)->assertJsonPath('message', 'Seul le propriétaire peut créer une boutique avec son gérant.');
        $this->assertSame(1, Boutique::query()->count());
    }

    public function test_network_figures_count_effective_sales_and_staff_per_boutique(): void
    {
        [$a, $b] = [$this->boutique(), $this->boutique('carburant')];
        $this->boutique('default', [], $this->createOwner('autre@test.local'));
        $this->staff('vendeur', $a);
        $this->staff('comptable', $a);
        $this->invoicedSale($a, null, 10000);
        $this->invoicedSale($a, null, 2500.5, 1000);
        $this->invoicedSale($a, null, 99999, 0, ['statut' => 'annulee']);
        $this->invoicedSale($a, null, 5000, 0, ['is_proforma' => true]);

        $rows = collect($this->api('GET', 'boutiques-reports', $this->owner(), $a)->assertOk()->json())->keyBy('id');

        $this->assertSame([$a->id, $b->id], $rows->keys()->all());
        $this->assertSame([2, 12500.5, 2], [$rows[$a->id]['sales_count'], $rows[$a->id]['revenue'], $rows[$a->id]['users_count']]);
        $this->assertSame(['Station-Service', 0, 0], [$rows[$b->id]['nature']['name'], $rows[$b->id]['sales_count'], $rows[$b->id]['users_count']]);
    }

    public function test_the_boutique_in_use_cannot_be_deleted(): void
    {
        [$a, $b] = [$this->boutique(), $this->boutique()];

        $this->api('DELETE', "boutiques/{$a->id}", $this->owner(), $a)->assertStatus(422)
            ->assertJsonPath('message', "Impossible de supprimer la boutique dans laquelle vous travaillez : prenez le contrôle d'une autre boutique d'abord.");
        $this->assertNotNull($a->fresh());

        $this->api('DELETE', "boutiques/{$a->id}", $this->owner(), $b)->assertOk();
        $this->assertNull($a->fresh());
    }

    public function test_the_country_code_of_reminders_is_a_boutique_setting(): void
    {
        $a = $this->boutique();
        $this->assertSame('223', $a->fresh()->indicatif_pays);
        $body = ['nom' => $a->nom, 'nature_id' => $a->nature_id];

        $this->api('PUT', "boutiques/{$a->id}", $this->owner(), $a, $body + ['indicatif_pays' => '221'])->assertOk()->assertJsonPath('boutique.indicatif_pays', '221');
        $this->api('PUT', "boutiques/{$a->id}", $this->owner(), $a, $body + ['indicatif_pays' => '+221'])->assertStatus(422);
    }
}
