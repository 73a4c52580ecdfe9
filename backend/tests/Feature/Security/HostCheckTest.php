<?php

namespace Tests\Feature\Security;

use App\Http\Middleware\EnsureExpectedHost;
use App\Models\ApiToken;
use Tests\TestCase;

/** Only requests addressed to the server's own names are answered (DNS rebinding). */
class HostCheckTest extends TestCase
{
    /** @dataProvider hosts */
    public function test_only_the_expected_hosts_are_answered(string $base, ?string $allowed, bool $answered): void
    {
        if ($allowed !== null) {
            config(['korvel.allowed_hosts' => [$allowed]]);
        }
        $this->createOwner('patron@test.local');

        $reply = $this->postJson("$base/api/login", ['email' => 'patron@test.local', 'password' => self::PASSWORD]);

        if ($answered) {
            $reply->assertOk();
            $this->assertSame(1, ApiToken::query()->count());
        } else {
            $reply->assertStatus(421)->assertJsonPath('message', EnsureExpectedHost::MESSAGE);
            $this->assertSame(0, ApiToken::query()->count());
        }
    }

    public function hosts(): array
    {
        return [
            'loopback address' => ['http://127.0.0.1:8001', null, true],
            'localhost' => ['http://localhost:8001', null, true],
            'names are not case-sensitive' => ['http://LocalHost:8001', null, true],
            'rebound domain' => ['http://shop.attacker.example:8001', null, false],
            'another port' => ['http://127.0.0.1:8002', null, false],
            'no port' => ['http://localhost', null, false],
            'cloud name from the setting' => ['https://api.boutique.example', 'api.boutique.example', true],
            'default refused once the setting names others' => ['http://127.0.0.1:8001', 'api.boutique.example', false],
        ];
    }

    public function test_a_foreign_host_gets_no_cors_answer_either(): void
    {
        $reply = $this->call('OPTIONS', 'http://rebind.example:8001/api/login', [], [], [], [
            'HTTP_ORIGIN' => 'korvel://app', 'HTTP_ACCESS_CONTROL_REQUEST_METHOD' => 'POST',
        ]);

        $reply->assertStatus(421);
        $this->assertFalse($reply->headers->has('Access-Control-Allow-Origin'));
    }
}
