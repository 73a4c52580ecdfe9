<?php

namespace Tests\Feature;

use App\Models\ApiToken;
use Tests\TestCase;

class LoginTest extends TestCase
{
    public function test_login_returns_token_user_permissions_and_boutique(): void
    {
        $boutique = $this->boutique();
        $seller = $this->staff('vendeur', $boutique, ['can_reappro' => true], ['email' => 'awa@test.local']);

        $reply = $this->postJson('/api/login', ['email' => '  AWA@test.local ', 'password' => self::PASSWORD]);

        $reply->assertOk()
            ->assertJsonPath('user.id', $seller->id)
            ->assertJsonPath('user.role', 'vendeur')
            ->assertJsonPath('boutique_id', $boutique->id)
            ->assertJsonPath('permissions', [
                'can_reappro' => true, 'can_change_prices' => false, 'can_view_ca' => false, 'can_view_margins' => false,
            ]);
        $token = $reply->json('access_token');
        $this->assertIsString($token);
        $this->assertNull(ApiToken::findByPlain('x'.$token));
        $this->assertDatabaseMissing('api_tokens', ['token_hash' => $token]);
        $this->assertDatabaseHas('api_tokens', ['user_id' => $seller->id, 'token_hash' => hash('sha256', $token)]);

        $this->getJson('/api/user/'.$seller->id, ['Authorization' => "Bearer $token"])
            ->assertOk()->assertJsonPath('email', 'awa@test.local');
    }

    /** @dataProvider refusedLogins */
    public function test_refused_logins_say_why(array $body, bool $deactivated, int $status, string $text): void
    {
        $this->staff('vendeur', $this->boutique(), [], ['email' => 'awa@test.local', 'is_active' => !$deactivated]);

        $reply = $this->postJson('/api/login', $body);

        $reply->assertStatus($status);
        $this->assertStringContainsString($text, $reply->json('message'));
        $this->assertSame(0, ApiToken::query()->count());
    }

    public function refusedLogins(): array
    {
        return [
            'wrong password' => [['email' => 'awa@test.local', 'password' => 'nope'], false, 401, 'incorrect'],
            'unknown e-mail' => [['email' => 'nobody@test.local', 'password' => self::PASSWORD], false, 401, 'incorrect'],
            'deactivated account' => [['email' => 'awa@test.local', 'password' => self::PASSWORD], true, 403, 'désactivé'],
            'missing fields' => [['email' => ''], false, 422, 'invalides'],
        ];
    }

    public function test_password_is_taken_as_typed(): void
    {
        $this->staff('vendeur', $this->boutique(), [], [
            'email' => 'awa@test.local', 'password' => \Illuminate\Support\Facades\Hash::make(' espace '),
        ]);

        $this->postJson('/api/login', ['email' => 'awa@test.local', 'password' => 'espace'])->assertStatus(401);
        $this->postJson('/api/login', ['email' => 'awa@test.local', 'password' => ' espace '])->assertOk();
    }

    public function test_validation_errors_are_french_and_per_field(): void
    {
        $this->postJson('/api/login', [])
            ->assertStatus(422)
            ->assertJsonPath('errors.email.0', 'Le champ adresse email est obligatoire.')
            ->assertJsonPath('errors.password.0', 'Le champ mot de passe est obligatoire.');
    }

    public function test_logout_revokes_only_the_current_token(): void
    {
        $owner = $this->owner();
        $kept = ApiToken::issue($owner, 'other device');
        $headers = $this->headersFor($owner);

        $this->postJson('/api/logout', [], $headers)->assertOk();

        $this->getJson('/api/user/'.$owner->id, $headers)->assertStatus(401);
        $this->getJson('/api/user/'.$owner->id, ['Authorization' => "Bearer $kept"])->assertOk();
    }
}
