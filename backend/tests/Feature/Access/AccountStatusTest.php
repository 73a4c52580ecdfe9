<?php

namespace Tests\Feature\Access;

use Tests\TestCase;

class AccountStatusTest extends TestCase
{
    public function test_active_account_in_open_boutique(): void
    {
        $boutique = $this->boutique();
        $seller = $this->staff('vendeur', $boutique, ['can_view_margins' => true]);

        $this->api('GET', 'user/check-status', $seller, $boutique)->assertOk()->assertExactJson([
            'is_active' => true,
            'boutique_active' => true,
            'role' => 'vendeur',
            'permissions' => [
                'can_reappro' => false, 'can_change_prices' => false, 'can_view_ca' => false, 'can_view_margins' => true,
            ],
        ]);
    }

    public function test_a_deactivated_account_learns_it_and_is_signed_out_elsewhere(): void
    {
        $boutique = $this->boutique();
        $seller = $this->staff('vendeur', $boutique, [], ['is_active' => false]);

        $this->api('GET', 'user/check-status', $seller, $boutique)->assertOk()->assertJsonPath('is_active', false);
        $this->api('GET', 'global-search?q=', $seller, $boutique)
            ->assertStatus(401)
            ->assertJsonPath('error', "Votre compte a été désactivé. Veuillez contacter l'administrateur.");
    }

    public function test_a_blocked_boutique_refuses_its_staff_but_not_its_owner(): void
    {
        $boutique = $this->boutique('default', ['is_active' => false]);
        $seller = $this->staff('vendeur', $boutique);

        $this->api('GET', 'user/check-status', $seller, $boutique)->assertOk()->assertJsonPath('boutique_active', false);
        $this->api('GET', 'global-search?q=', $seller, $boutique)
            ->assertStatus(403)
            ->assertJsonPath('error', "Votre boutique a été bloquée. Veuillez contacter l'administrateur.");

        // The owner keeps access to reopen it.
        $this->api('GET', 'user/check-status', $this->owner(), $boutique)->assertJsonPath('boutique_active', true);
        $this->api('PUT', "boutiques/{$boutique->id}", $this->owner(), $boutique, [
            'nom' => $boutique->nom, 'nature_id' => $boutique->nature_id, 'is_active' => true,
        ])->assertOk();
        $this->api('GET', 'global-search?q=', $seller, $boutique)->assertOk();
    }
}
