<?php

namespace App\Providers;

use App\Support\CurrentBoutique;
use App\Support\Database\SqliteConnector;
use Closure;
use Illuminate\Database\Connection;
use Illuminate\Database\SQLiteConnection;
use Illuminate\Support\ServiceProvider;
use PDO;

class AppServiceProvider extends ServiceProvider
{
    public function register(): void
    {
        $this->app->singleton(CurrentBoutique::class);

        // Transactions take the write lock first; WAL and a busy timeout on a file database.
        $this->app->bind('db.connector.sqlite', SqliteConnector::class);

        // SQLite's lower() folds ASCII letters only: "étau" would never find
        // "Étau", nor "émile" the customer "Émile". PHP's folds every letter.
        Connection::resolverFor('sqlite', static fn ($pdo, $database, $prefix, $config) => new SQLiteConnection(
            static function () use ($pdo) {
                $pdo = $pdo instanceof Closure ? $pdo() : $pdo;
                $pdo->sqliteCreateFunction('lower', static fn ($text) => $text === null ? null : mb_strtolower((string) $text), 1, PDO::SQLITE_DETERMINISTIC);

                return $pdo;
            },
            $database, $prefix, $config
        ));
    }
}
