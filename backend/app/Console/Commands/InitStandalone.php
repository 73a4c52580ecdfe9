<?php

namespace App\Console\Commands;

use Database\Seeders\FirstRunSeeder;
use Illuminate\Console\Command;
use Throwable;

/**
 * Run by the desktop host at every start: brings the database to the current
 * schema and seeds what a first run needs. Safe to repeat.
 */
class InitStandalone extends Command
{
    protected $signature = 'korvel:init-standalone';

    protected $description = "Prépare la base de données locale (schéma à jour et données d'un premier lancement)";

    public function handle(): int
    {
        try {
            $this->ensureSqliteFile();

            $status = $this->call('migrate', ['--force' => true]);
            if ($status !== 0) {
                $this->error('Échec de la mise à jour du schéma.');

                return $status;
            }

            $this->call('db:seed', ['--class' => FirstRunSeeder::class, '--force' => true]);
            $this->call('korvel:comptabilite-rattrapage');
            $this->cacheRoutes();
        } catch (Throwable $e) {
            $this->error("Échec de l'initialisation : ".$e->getMessage());

            return 1;
        }

        $this->info('Base de données prête.');

        return 0;
    }

    /**
     * The routes compiled once here rather than at every request: a few milliseconds of each
     * sale. Written again at every start, so a new version never serves stale ones. Routes
     * only: the configuration depends on an environment the server may get differently.
     */
    private function cacheRoutes(): void
    {
        if ($this->laravel->runningUnitTests()) {
            return;
        }
        try {
            $cached = $this->callSilently('route:cache') === 0;
        } catch (Throwable) {
            $cached = false;
        }
        if (!$cached) {
            $this->callSilently('route:clear');
            $this->warn('Routes non mises en cache : chaque requête les relira.');
        }
    }

    /** The framework refuses a SQLite database file that does not exist yet. */
    private function ensureSqliteFile(): void
    {
        $connection = config('database.default');
        if (config("database.connections.$connection.driver") !== 'sqlite') {
            return;
        }
        $path = config("database.connections.$connection.database");
        if ($path === ':memory:' || is_file($path)) {
            return;
        }
        $folder = dirname($path);
        if (!is_dir($folder) && !mkdir($folder, 0775, true) && !is_dir($folder)) {
            throw new \RuntimeException('Dossier de la base inaccessible : "'.$folder.'"');
        }
        if (!touch($path)) {
            throw new \RuntimeException('Impossible de créer la base : "'.$path.'"');
        }
        $this->line('Base SQLite créée : "'.$path.'"');
    }
}
