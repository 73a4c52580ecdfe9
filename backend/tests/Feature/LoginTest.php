<?php

namespace Tests\Feature;

use App\Models\ApiToken;
use Illuminate\Support\Facades\Hash;
use Mockery;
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

    /** @dataProvider signInAttempts */
    public function test_known_and_unknown_emails_both_verify_a_password_hash(string $email): void
    {
        $this->staff('vendeur', $this->boutique(), [], ['email' => 'awa@test.local']);
        Hash::swap(Mockery::spy(Hash::getFacadeRoot()));

        $this->postJson('/api/login', ['email' => $email, 'password' => 'mauvais'])->assertStatus(401);

        Hash::shouldHaveReceived('check')->once()
            ->with('mauvais', Mockery::on(fn ($hash) => Hash::info($hash)['algoName'] === 'bcrypt'));
    }

    public function signInAttempts(): array
    {
        return ['known e-mail' => ['awa@test.local'], 'unknown e-mail' => ['personne@test.local']];
    }

    /**
     * Failures counted per e-mail (from several addresses) or per address (several e-mails):
     * once the limit is reached even the right password waits, while another e-mail from
     * another address is still answered.
     *
     * @dataProvider throttledFailures
     */
    public function test_repeated_failures_are_throttled_per_email_and_per_address(callable $failure, int $limit): void
    {
        config(['korvel.login_throttle' => ['per_email' => 3, 'per_address' => 5, 'minutes' => 15]]);
        $this->travelTo(now());
        $this->staff('vendeur', $this->boutique(), [], ['email' => 'awa@test.local']);
        $this->staff('vendeur', $this->boutique(), [], ['email' => 'binta@test.local']);

        for ($i = 0; $i < $limit; $i++) {
            [$email, $address] = $failure($i);
            $this->signIn($email, 'mauvais', $address)->assertStatus(401);
        }

        $refused = $this->signIn('awa@test.local', self::PASSWORD, '10.0.0.1')->assertStatus(429);
        $this->assertSame('Trop de tentatives de connexion échouées. Réessayez dans 15 minutes.', $refused->json('message'));
        $this->assertSame('900', $refused->headers->get('Retry-After'));
        $this->signIn('binta@test.local', self::PASSWORD, '10.0.0.99')->assertOk();
        $this->assertSame(1, ApiToken::query()->count());
    }

    public function throttledFailures(): array
    {
        return [
            'per e-mail' => [fn (int $i) => ['awa@test.local', "10.0.1.$i"], 3],
            'per address' => [fn (int $i) => ["inconnu$i@test.local", '10.0.0.1'], 5],
        ];
    }

    public function test_a_successful_sign_in_starts_the_count_again(): void
    {
        config(['korvel.login_throttle' => ['per_email' => 3, 'per_address' => 3, 'minutes' => 15]]);
        $this->staff('vendeur', $this->boutique(), [], ['email' => 'awa@test.local']);

        foreach ([401, 401, 200, 401, 401, 200] as $status) {
            $this->signIn('awa@test.local', $status === 200 ? self::PASSWORD : 'mauvais', '10.0.0.1')->assertStatus($status);
        }
    }

    private function signIn(string $email, string $password, string $address): \Illuminate\Testing\TestResponse
    {
        return $this->withServerVariables(['REMOTE_ADDR' => $address])
            ->postJson('/api/login', ['email' => $email, 'password' => $password]);
    }
}
