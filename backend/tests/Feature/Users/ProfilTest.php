<?php

namespace Tests\Feature\Users;

use Tests\TestCase;

/** The profile acts only on the signed-in user, whatever id the address names. */
class ProfilTest extends TestCase
{
    public function test_another_users_profile_is_refused_and_unchanged(): void
    {
        $boutique = $this->boutique();
        $manager = $this->staff('gestionnaire', $boutique);
        $seller = $this->staff('vendeur', $boutique);
        foreach ([$this->owner(), $seller] as $victim) {
            $this->api('GET', "profil/{$victim->id}", $manager, $boutique)->assertStatus(403);
            $this->api('PUT', "profil/{$victim->id}", $manager, $boutique, ['email' => 'pirate@test.local', 'nom' => 'Pirate', 'password' => 'pirate-123'])
                ->assertStatus(403);
            $this->assertSame($victim->only(['email', 'name', 'password']), $victim->fresh()->only(['email', 'name', 'password']));
        }
    }

    public function test_a_seller_changes_his_password_and_signs_in_with_it(): void
    {
        $boutique = $this->boutique();
        $seller = $this->staff('vendeur', $boutique);
        $this->api('GET', "profil/{$seller->id}", $seller, $boutique)->assertOk()
            ->assertJson(['id' => $seller->id, 'email' => $seller->email])->assertJsonMissing(['password' => $seller->password]);

        $this->api('PUT', "profil/{$seller->id}", $seller, $boutique, ['email' => $seller->email, 'nom' => 'Nouveau Nom', 'password' => 'court77'])
            ->assertStatus(422)->assertJsonPath('errors.password.0', 'Le mot de passe doit contenir au moins 8 caractères.');
        $this->api('PUT', "profil/{$seller->id}", $seller, $boutique, ['email' => $this->owner()->email, 'nom' => '', 'password' => ''])
            ->assertStatus(422)->assertJsonValidationErrors('email');

        $this->api('PUT', "profil/{$seller->id}", $seller, $boutique, ['email' => 'Vendeur.Neuf@test.local', 'nom' => 'Nouveau Nom', 'password' => 'nouveau-secret'])
            ->assertOk()->assertJsonPath('message', 'Profil mis à jour avec succès');
        $this->postJson('/api/login', ['email' => 'vendeur.neuf@test.local', 'password' => self::PASSWORD])->assertStatus(401);
        $this->postJson('/api/login', ['email' => 'vendeur.neuf@test.local', 'password' => 'nouveau-secret'])->assertOk()
            ->assertJsonPath('user.name', 'Nouveau Nom');

        // An empty password keeps the current one.
        $this->api('PUT', "profil/{$seller->id}", $seller, $boutique, ['email' => 'vendeur.neuf@test.local', 'nom' => 'Nouveau Nom', 'password' => ''])->assertOk();
        $this->postJson('/api/login', ['email' => 'vendeur.neuf@test.local', 'password' => 'nouveau-secret'])->assertOk();
    }
}
