<?php

namespace Tests\Feature\Access;

use Tests\TestCase;

class RoleRulesTest extends TestCase
{
    /**
     * Admin-only and manager areas, as the interface's route rules declare them;
     * admin and admin1 pass every role list.
     *
     * @dataProvider roleCases
     */
    public function test_role_rules(string $role, string $method, string $uri, int $expected): void
    {
        $boutique = $this->boutique();
        $this->boutique('carburant');
        $user = $role === 'admin' ? $this->owner() : $this->staff($role, $role === 'admin1' ? null : $boutique);
        $body = $method === 'POST' ? ['name' => 'Pharmacie', 'config' => ['units' => ['boîte']]] : [];

        $this->api($method, $uri, $user, $boutique, $body)->assertStatus($expected);
    }

    public function roleCases(): array
    {
        $cases = [];
        foreach (['admin' => 200, 'admin1' => 200, 'gestionnaire' => 403, 'vendeur' => 403, 'comptable' => 403] as $role => $status) {
            $cases["$role backup stats"] = [$role, 'GET', 'backup/stats', $status];
            $cases["$role creates a nature"] = [$role, 'POST', 'natures', $status === 200 ? 201 : 403];
        }
        foreach (['admin' => 200, 'admin1' => 200, 'gestionnaire' => 200, 'vendeur' => 403, 'comptable' => 403] as $role => $status) {
            $cases["$role staff list"] = [$role, 'GET', 'user', $status];
        }
        $cases['vendeur reads natures'] = ['vendeur', 'GET', 'natures', 200];

        return $cases;
    }

    public function test_a_seller_reads_only_his_own_user_record(): void
    {
        $boutique = $this->boutique();
        $seller = $this->staff('vendeur', $boutique);
        $colleague = $this->staff('vendeur', $boutique);

        $this->api('GET', "user/{$seller->id}", $seller, $boutique)->assertOk()->assertJsonPath('id', $seller->id);
        $this->api('GET', "user/{$colleague->id}", $seller, $boutique)->assertStatus(403);
    }

    public function test_a_manager_sees_his_boutique_staff_and_not_other_boutiques(): void
    {
        [$a, $b] = [$this->boutique(), $this->boutique()];
        $manager = $this->staff('gestionnaire', $a);
        $seller = $this->staff('vendeur', $a);
        $elsewhere = $this->staff('vendeur', $b);

        $ids = collect($this->api('GET', 'user', $manager, $a)->assertOk()->json())->pluck('id')->all();

        $this->assertEqualsCanonicalizing([$manager->id, $seller->id], $ids);
        $this->api('GET', "user/{$elsewhere->id}", $manager, $a)->assertStatus(404);
    }

    public function test_permission_map_follows_the_role_rules(): void
    {
        $boutique = $this->boutique();
        $cases = [
            [$this->owner(), true],
            [$this->staff('admin1', null), false],
            [$this->staff('comptable', $boutique), false],
            [$this->staff('vendeur', $boutique, ['can_reappro' => true]), false],
        ];
        foreach ($cases as [$user, $all]) {
            $map = $this->api('GET', 'user/check-status', $user, $boutique)->assertOk()->json('permissions');
            $this->assertSame($all, !in_array(false, $map, true), $user->role);
        }
        $this->assertTrue($cases[2][0]->hasPermission('can_view_ca'), 'an accountant sees turnover unless denied');
        $this->assertFalse($this->staff('comptable', $boutique, ['can_view_ca' => false])->hasPermission('can_view_ca'));
        $this->assertFalse($cases[1][0]->hasPermission('can_reappro'), 'admin1 holds no permission by default');
        $this->assertTrue($cases[3][0]->hasPermission('can_reappro'));
    }

    /** The permission map the interface stores is the server's own rule, in every reply that carries it. */
    public function test_an_accountant_without_flags_is_sent_turnover_in_every_user_reply(): void
    {
        $boutique = $this->boutique();
        $cases = [
            [$this->staff('comptable', $boutique), true],
            [$this->staff('comptable', $boutique, ['can_view_ca' => false]), false],
            [$this->staff('vendeur', $boutique), false],
            [$this->staff('admin1', null, ['can_view_ca' => true]), true],
        ];
        foreach ($cases as [$user, $sees]) {
            $login = $this->postJson('/api/login', ['email' => $user->email, 'password' => self::PASSWORD])->assertOk();
            $replies = [
                'login' => $login->json('permissions.can_view_ca'),
                'login user' => $login->json('user.permissions.can_view_ca'),
                'status' => $this->api('GET', 'user/check-status', $user, $boutique)->json('permissions.can_view_ca'),
                'record' => $this->api('GET', "user/{$user->id}", $user, $boutique)->json('permissions.can_view_ca'),
            ];
            foreach ($replies as $reply => $value) {
                $this->assertSame($sees, $value, "{$user->role}: $reply");
            }
            $this->assertSame($sees, $user->hasPermission('can_view_ca'));
        }
    }
}
