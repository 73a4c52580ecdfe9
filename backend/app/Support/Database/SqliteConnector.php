<?php

namespace App\Support\Database;

use Illuminate\Database\Connectors\SQLiteConnector as FrameworkConnector;

/**
 * SQLite for several writers at once (the built-in server's workers, a
 * multi-user server): transactions take the write lock when they begin,
 * a writer waits up to `busy_timeout` ms for the lock instead of failing,
 * and a file database runs in WAL mode so that readers never wait for it.
 */
class SqliteConnector extends FrameworkConnector
{
    public function connect(array $config)
    {
        $pdo = parent::connect($config);
        $pdo->exec('PRAGMA busy_timeout = '.(int) ($config['busy_timeout'] ?? 10000));
        if ($config['database'] !== ':memory:') {
            $pdo->exec('PRAGMA journal_mode = WAL');
        }

        return $pdo;
    }

    protected function createPdoConnection($dsn, $username, $password, $options)
    {
        return new WriteLockingSqlitePdo($dsn, $username, $password, $options);
    }
}
