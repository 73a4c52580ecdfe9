<?php

namespace Tests\Feature\Backup;

use App\Models\Client;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\DB;
use PDO;
use Tests\TestCase;

class BackupTest extends TestCase
{
    private function network(): array
    {
        $boutique = $this->boutique();
        $produit = $this->product($boutique, ['nom' => "Huile d'arachide 1L", 'reference' => 'HUI-1']);
        $client = Client::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Fatou Traoré']);
        $this->invoicedSale($boutique, $client, 2500, 1000);
        $this->staff('vendeur', $boutique);

        return [$boutique, $produit];
    }

    public function test_download_is_a_dated_sql_file_that_restores_every_row(): void
    {
        Carbon::setTestNow('2025-03-05 10:00:00');
        [$boutique] = $this->network();

        $reply = $this->api('GET', 'backup/download', $this->owner(), $boutique);

        $reply->assertOk()->assertHeader('Content-Disposition', 'attachment; filename=backup_korvel_2025-03-05.sql');
        $this->withRestoredCopy($reply->streamedContent(), function (PDO $restored) use ($boutique): void {
            foreach (['natures' => 8, 'users' => 2, 'boutiques' => 1, 'produits' => 1, 'stocks' => 1, 'clients' => 1,
                'ventes' => 1, 'factures' => 1, 'migrations' => DB::table('migrations')->count()] as $table => $count) {
                $this->assertSame($count, (int) $restored->query("SELECT count(*) FROM $table")->fetchColumn(), $table);
            }
            $this->assertSame("Huile d'arachide 1L", $restored->query('SELECT nom FROM produits')->fetchColumn());
            $this->assertSame('Fatou Traoré', $restored->query('SELECT nom FROM clients')->fetchColumn());
            $this->assertSame(2, (int) $restored->query('SELECT count(*) FROM users WHERE is_active = TRUE')->fetchColumn(), 'booleans');

            // The restored shop goes on: new rows get fresh ids, constraints still hold.
            $restored->exec("INSERT INTO clients (boutique_id, nom) VALUES ({$boutique->id}, 'Nouveau client')");
            $ids = $restored->query('SELECT id FROM clients ORDER BY id')->fetchAll(PDO::FETCH_COLUMN);
            $this->assertCount(2, array_unique($ids));
            $this->expectException(\PDOException::class);
            $restored->exec("INSERT INTO clients (boutique_id, nom) VALUES (999999, 'Boutique inconnue')");
        });
    }

    public function test_tokens_and_other_networks_stay_out_of_the_dump(): void
    {
        [$boutique] = $this->network();
        $stranger = $this->createOwner('stranger@test.local');
        $theirs = $this->boutique('default', ['nom' => 'Boutique Étrangère'], $stranger);
        $this->product($theirs, ['nom' => 'Produit Étranger']);

        $dump = $this->api('GET', 'backup/download', $this->owner(), $boutique)->assertOk()->streamedContent();

        $this->assertStringNotContainsString('Étrange', $dump);
        $this->assertStringNotContainsString('stranger@test.local', $dump);
        $this->assertStringNotContainsString('INSERT INTO "api_tokens"', $dump);
    }

    public function test_statistics_count_the_tables_and_rows_of_the_dump(): void
    {
        [$boutique] = $this->network();

        $stats = $this->api('GET', 'backup/stats', $this->owner(), $boutique)->assertOk()->json();

        $this->assertSame(['database', 'table_count', 'size_mb', 'total_rows'], array_keys($stats));
        $tables = DB::getDriverName() === 'pgsql'
            ? DB::table('information_schema.tables')->where('table_schema', 'public')->where('table_type', 'BASE TABLE')->count()
            : DB::table('sqlite_master')->where('type', 'table')->where('name', 'not like', 'sqlite_%')->count();
        $this->assertSame($tables - 1, $stats['table_count'], 'every table but api_tokens');
        // natures, owner and seller, boutique, produit, stock, client, vente, facture, the journals, the standard chart, migrations.
        $chart = DB::table('comptes')->whereNull('boutique_id')->count();
        $this->assertSame(8 + 2 + 6 + DB::table('journaux')->count() + $chart + DB::table('migrations')->count(), $stats['total_rows']);
    }

    /** Runs the dump in a new, empty database of the suite's kind, as a restore would. */
    private function withRestoredCopy(string $dump, callable $check): void
    {
        if (DB::getDriverName() === 'sqlite') {
            $restored = new PDO('sqlite::memory:');
            $restored->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);
            $restored->exec('PRAGMA foreign_keys = ON');
            $restored->exec($dump);
            $check($restored);

            return;
        }

        $config = DB::connection()->getConfig();
        $name = $config['database'].'_restore';
        $connect = fn (string $database) => new PDO(
            "pgsql:host={$config['host']};port={$config['port']};dbname=$database",
            $config['username'], $config['password'], [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]
        );
        $admin = $connect($config['database']);
        $admin->exec("DROP DATABASE IF EXISTS $name");
        $admin->exec("CREATE DATABASE $name");
        try {
            $restored = $connect($name);
            $restored->exec($dump);
            $check($restored);
        } finally {
            $restored = null;
            $admin->exec("DROP DATABASE IF EXISTS $name WITH (FORCE)");
        }
    }
}
