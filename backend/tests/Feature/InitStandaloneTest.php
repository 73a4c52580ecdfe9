<?php

namespace Tests\Feature;

use Illuminate\Support\Facades\DB;
use Tests\TestCase;

class InitStandaloneTest extends TestCase
{
    private string $folder;

    protected function setUp(): void
    {
        parent::setUp();
        $this->folder = sys_get_temp_dir().'/korvel-init-'.uniqid();
        // A missing file in a missing folder: what a fresh data area looks like.
        config([
            'database.connections.init' => [
                'driver' => 'sqlite',
                'database' => $this->folder.'/data/database.sqlite',
                'prefix' => '',
                'foreign_key_constraints' => true,
            ],
            'database.default' => 'init',
            'korvel.owner' => ['name' => 'Mme Diallo', 'email' => 'Diallo@Shop.test', 'password' => 'from-settings'],
        ]);
    }

    protected function tearDown(): void
    {
        DB::disconnect('init');
        (new \Illuminate\Filesystem\Filesystem())->deleteDirectory($this->folder);
        parent::tearDown();
    }

    public function test_first_run_creates_database_schema_owner_and_boutique_and_a_second_run_changes_nothing(): void
    {
        $this->artisan('korvel:init-standalone')->assertExitCode(0);

        $this->assertFileExists($this->folder.'/data/database.sqlite');
        $counts = $this->counts();
        $this->assertSame(['users' => 1, 'boutiques' => 1, 'natures' => 8], $counts);
        $owner = DB::connection('init')->table('users')->first();
        $this->assertSame(['diallo@shop.test', 'admin'], [$owner->email, $owner->role]);

        // The owner changes his password; the next start must keep it.
        DB::connection('init')->table('users')->update(['password' => 'changed']);
        $this->artisan('korvel:init-standalone')->assertExitCode(0);

        $this->assertSame($counts, $this->counts());
        $this->assertSame('changed', DB::connection('init')->table('users')->value('password'));
        $this->assertContains('ventes', $this->tables());
    }

    public function test_owner_signs_in_with_the_password_from_settings(): void
    {
        $this->artisan('korvel:init-standalone')->assertExitCode(0);

        $this->postJson('/api/login', ['email' => 'diallo@shop.test', 'password' => 'from-settings'])
            ->assertOk()->assertJsonPath('user.role', 'admin');
    }

    private function counts(): array
    {
        $db = DB::connection('init');

        return [
            'users' => $db->table('users')->count(),
            'boutiques' => $db->table('boutiques')->count(),
            'natures' => $db->table('natures')->count(),
        ];
    }

    private function tables(): array
    {
        return DB::connection('init')->table('sqlite_master')->where('type', 'table')->pluck('name')->all();
    }
}
