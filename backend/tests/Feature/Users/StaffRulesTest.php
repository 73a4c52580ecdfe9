<?php

namespace Tests\Feature\Users;

use App\Models\Boutique;
use App\Models\User;
use Illuminate\Support\Facades\DB;
use Tests\TestCase;

/**
 * Who may change, block or delete which staff account: the table of
 * actor × target × action. A refusal is a 403 with a French message and
 * leaves the account exactly as it was.
 */
class StaffRulesTest extends TestCase
{
    private const ACTORS = ['owner', 'admin1', 'gestionnaireA', 'vendeurA', 'comptableA'];
    private const TARGETS = ['owner', 'admin1', 'admin1b', 'gestionnaireA', 'gestionnaireA2', 'vendeurA', 'comptableA', 'vendeurB', 'gestionnaireB'];

    /** Accounts each actor may act on; every other account (themselves included) is refused. */
    private const MAY_ACT_ON = [
        'owner' => ['admin1', 'admin1b', 'gestionnaireA', 'gestionnaireA2', 'vendeurA', 'comptableA', 'vendeurB', 'gestionnaireB'],
        'admin1' => ['gestionnaireA', 'gestionnaireA2', 'vendeurA', 'comptableA', 'vendeurB', 'gestionnaireB'],
        'gestionnaireA' => ['vendeurA', 'comptableA'],
        'vendeurA' => [],
        'comptableA' => [],
    ];

    private Boutique $a;
    private Boutique $b;
    /** @var array<string, User> */
    private array $people;

    protected function setUp(): void
    {
        parent::setUp();
        $this->a = $this->boutique();
        $this->b = $this->boutique();
        $this->people = [
            'owner' => $this->owner(),
            'admin1' => $this->staff('admin1', null),
            'admin1b' => $this->staff('admin1', null),
            'gestionnaireA' => $this->staff('gestionnaire', $this->a),
            'gestionnaireA2' => $this->staff('gestionnaire', $this->a),
            'vendeurA' => $this->staff('vendeur', $this->a),
            'comptableA' => $this->staff('comptable', $this->a),
            'vendeurB' => $this->staff('vendeur', $this->b),
            'gestionnaireB' => $this->staff('gestionnaire', $this->b),
        ];
    }

    /** @dataProvider actorTargetAction */
    public function test_actor_on_target(string $actor, string $target, string $action, int $expected): void
    {
        $me = $this->people[$actor];
        $them = $this->people[$target];
        $before = $this->snapshot($them);
        [$method, $uri, $body] = match ($action) {
            'update' => ['PUT', "user/{$them->id}", [
                'name' => 'Renommé', 'email' => $them->email, 'role' => $them->roleName() === 'admin' ? 'admin1' : $them->roleName(),
                'boutique_id' => $them->boutique_id ?? $this->a->id,
            ]],
            'toggle' => ['POST', "user/{$them->id}/toggle-status", []],
            'delete' => ['DELETE', "user/{$them->id}", []],
        };

        $reply = $this->api($method, $uri, $me, $me->boutique_id ? null : $this->a, $body);

        $reply->assertStatus($expected);
        if ($expected === 403) {
            $this->assertNotEmpty($reply->json('message'));
            $this->assertSame($before, $this->snapshot($them), 'a refused action changes nothing');
        } else {
            $this->assertNotSame($before, $this->snapshot($them));
        }
    }

    public function actorTargetAction(): array
    {
        $cases = [];
        foreach (self::ACTORS as $actor) {
            foreach (self::TARGETS as $target) {
                foreach (['update', 'toggle', 'delete'] as $action) {
                    $allowed = in_array($target, self::MAY_ACT_ON[$actor], true);
                    $cases["$actor $action $target"] = [$actor, $target, $action, $allowed ? 200 : 403];
                }
            }
        }

        return $cases;
    }

    /** @dataProvider assignments */
    public function test_who_may_give_which_role_boutique_and_permissions(string $actor, string $method, string $target, array $changes, int $expected): void
    {
        $me = $this->people[$actor];
        $them = $target === 'new' ? null : $this->people[$target];
        $body = $changes + [
            'name' => 'Compte Test',
            'email' => $them?->email ?? 'nouveau@test.local',
            'password' => 'motdepasse',
            'role' => $them?->roleName() ?? 'vendeur',
            'boutique_id' => $them?->boutique_id ?? $this->a->id,
        ];
        $body['boutique_id'] = match ($body['boutique_id']) {
            'A' => $this->a->id, 'B' => $this->b->id, 'foreign' => $this->boutique('default', [], $this->createOwner('autre@test.local'))->id,
            default => $body['boutique_id'],
        };
        $before = $them ? $this->snapshot($them) : null;
        $uri = $them ? "user/{$them->id}" : 'register';

        $reply = $this->api($method, $uri, $me, $me->boutique_id ? null : $this->a, $body)->assertStatus($expected);

        if ($expected >= 400) {
            $this->assertNotEmpty($reply->json('message'));
            $this->assertSame($before, $them ? $this->snapshot($them) : null);
            $this->assertFalse(User::query()->where('email', 'nouveau@test.local')->exists());
        }
    }

    public function assignments(): array
    {
        return [
            'owner creates an admin1' => ['owner', 'POST', 'new', ['role' => 'admin1'], 201],
            'owner creates a manager' => ['owner', 'POST', 'new', ['role' => 'gestionnaire'], 201],
            'nobody creates an owner' => ['owner', 'POST', 'new', ['role' => 'admin'], 422],
            'admin1 creates an admin1' => ['admin1', 'POST', 'new', ['role' => 'admin1'], 403],
            'admin1 creates a manager' => ['admin1', 'POST', 'new', ['role' => 'gestionnaire'], 403],
            'admin1 creates a seller' => ['admin1', 'POST', 'new', ['role' => 'vendeur', 'boutique_id' => 'B'], 201],
            'manager creates a manager' => ['gestionnaireA', 'POST', 'new', ['role' => 'gestionnaire'], 403],
            'manager creates a seller in his boutique' => ['gestionnaireA', 'POST', 'new', ['role' => 'vendeur'], 201],
            'manager creates a seller elsewhere' => ['gestionnaireA', 'POST', 'new', ['role' => 'vendeur', 'boutique_id' => 'B'], 403],
            'seller creates a seller' => ['vendeurA', 'POST', 'new', ['role' => 'vendeur'], 403],
            'accountant creates a seller' => ['comptableA', 'POST', 'new', ['role' => 'vendeur'], 403],
            'owner creates in another network' => ['owner', 'POST', 'new', ['boutique_id' => 'foreign'], 403],
            'owner grants a permission' => ['owner', 'POST', 'new', ['permissions' => ['can_reappro' => true]], 201],
            'admin1 grants a permission' => ['admin1', 'POST', 'new', ['permissions' => ['can_reappro' => true]], 403],
            'manager grants a permission' => ['gestionnaireA', 'POST', 'new', ['permissions' => ['can_view_margins' => true]], 403],
            'admin1 sends an accountant its defaults' => ['admin1', 'POST', 'new', ['role' => 'comptable', 'permissions' => ['can_view_ca' => true]], 201],
            'admin1 promotes a seller' => ['admin1', 'PUT', 'vendeurA', ['role' => 'gestionnaire'], 403],
            'manager promotes a seller' => ['gestionnaireA', 'PUT', 'vendeurA', ['role' => 'gestionnaire'], 403],
            'manager moves a seller away' => ['gestionnaireA', 'PUT', 'vendeurA', ['boutique_id' => 'B'], 403],
            'manager grants his seller' => ['gestionnaireA', 'PUT', 'vendeurA', ['permissions' => ['can_reappro' => true]], 403],
            'manager promotes himself' => ['gestionnaireA', 'PUT', 'gestionnaireA', ['role' => 'admin1'], 403],
            'admin1 grants himself' => ['admin1', 'PUT', 'admin1', ['permissions' => array_fill_keys(User::PERMISSIONS, true)], 403],
            'owner promotes a seller' => ['owner', 'PUT', 'vendeurA', ['role' => 'gestionnaire'], 200],
            'owner moves a seller' => ['owner', 'PUT', 'vendeurA', ['boutique_id' => 'B', 'permissions' => ['can_reappro' => true]], 200],
            'owner demotes himself' => ['owner', 'PUT', 'owner', ['role' => 'admin1', 'boutique_id' => 'A'], 403],
        ];
    }

    public function test_owner_grants_and_the_account_holds_exactly_those_permissions(): void
    {
        $this->api('POST', 'register', $this->owner(), $this->a, [
            'name' => 'Caissier', 'email' => ' Caissier@Test.local ', 'password' => 'secret1', 'role' => 'vendeur',
            'boutique_id' => $this->a->id, 'permissions' => ['can_reappro' => true, 'can_view_ca' => false, 'inconnu' => true],
        ])->assertCreated()->assertJsonPath('user.permissions.can_reappro', true)
            ->assertJsonMissing(['password' => 'secret1']);

        $account = User::query()->where('email', 'caissier@test.local')->firstOrFail();
        $this->assertTrue($account->hasPermission('can_reappro'));
        $this->assertFalse($account->hasPermission('can_change_prices'));
        $this->assertArrayNotHasKey('inconnu', $account->permissions);
        $this->assertNotSame('secret1', $account->password);
        $this->postJson('/api/login', ['email' => 'caissier@test.local', 'password' => 'secret1'])->assertOk();
    }

    public function test_an_account_with_sales_or_repayments_is_blocked_instead_of_deleted(): void
    {
        $seller = $this->people['vendeurA'];
        $vente = $this->invoicedSale($this->a, null, 5000, 0, ['user_id' => $seller->id]);

        $this->api('DELETE', "user/{$seller->id}", $this->owner(), $this->a)->assertOk()->assertJsonPath('deleted', false);

        $this->assertFalse($seller->fresh()->is_active);
        $this->assertSame($seller->id, $vente->fresh()->user_id);
        $this->postJson('/api/login', ['email' => $seller->email, 'password' => self::PASSWORD])->assertStatus(403);

        // A repayment taken by the accountant names him too.
        $accountant = $this->people['comptableA'];
        DB::table('paiements_credit')->insert([
            'boutique_id' => $this->a->id, 'vente_id' => $vente->id, 'user_id' => $accountant->id,
            'montant' => 1000, 'date_paiement' => '2026-06-01', 'mode_paiement' => 'Espèces',
        ]);
        $this->api('DELETE', "user/{$accountant->id}", $this->owner(), $this->a)->assertOk()->assertJsonPath('deleted', false);
        $this->assertFalse($accountant->fresh()->is_active);

        $idle = $this->people['gestionnaireA2'];
        $this->api('DELETE', "user/{$idle->id}", $this->owner(), $this->a)->assertOk()->assertJsonPath('deleted', true);
        $this->assertNull($idle->fresh());
    }

    public function test_an_account_of_another_network_is_not_found(): void
    {
        $other = $this->createOwner('autre@test.local');
        $theirs = $this->staff('vendeur', $this->boutique('default', [], $other));
        foreach ([['PUT', "user/{$theirs->id}"], ['POST', "user/{$theirs->id}/toggle-status"], ['DELETE', "user/{$theirs->id}"]] as [$method, $uri]) {
            $this->api($method, $uri, $this->owner(), $this->a, ['name' => 'X', 'email' => 'x@test.local', 'role' => 'vendeur', 'boutique_id' => $this->a->id])
                ->assertNotFound();
        }
        $this->assertTrue($theirs->fresh()->is_active);
    }

    /** @dataProvider badAccounts */
    public function test_bad_account_forms_are_refused_in_french(array $body, string $field): void
    {
        $body += ['name' => 'Compte', 'email' => 'compte@test.local', 'password' => 'secret1', 'role' => 'vendeur', 'boutique_id' => $this->a->id];

        $this->api('POST', 'register', $this->owner(), $this->a, $body)->assertStatus(422)->assertJsonValidationErrors($field);
    }

    public function badAccounts(): array
    {
        return [
            'short password' => [['password' => '12345'], 'password'],
            'e-mail taken' => [['email' => 'owner@test.local'], 'email'],
            'not an e-mail' => [['email' => 'pas-un-email'], 'email'],
            'boutique id not an id' => [['boutique_id' => '2.5'], 'boutique_id'],
            'permission not a flag' => [['permissions' => ['can_reappro' => 'oui']], 'permissions.can_reappro'],
            'unknown role' => [['role' => 'super_admin'], 'role'],
        ];
    }

    private function snapshot(User $user): ?array
    {
        $fresh = User::query()->find($user->id);

        return $fresh?->only(['name', 'email', 'role', 'is_active', 'boutique_id', 'permissions', 'password']);
    }
}
