<?php

namespace App\Support\Database;

use PDO;
use PDOException;

/**
 * A SQLite connection whose transactions take the write lock when they begin
 * (BEGIN IMMEDIATE). A plain BEGIN reads first and asks for the lock at the
 * first write; two such transactions then block each other and SQLite fails
 * one at once with "database is locked", whatever the busy timeout. Waiting
 * for the lock up front turns that into a queue.
 */
class WriteLockingSqlitePdo extends PDO
{
    private bool $open = false;

    public function beginTransaction(): bool
    {
        $this->exec('BEGIN IMMEDIATE');
        $this->open = true;

        return true;
    }

    public function commit(): bool
    {
        $this->exec('COMMIT');
        $this->open = false;

        return true;
    }

    public function rollBack(): bool
    {
        $this->open = false;
        try {
            $this->exec('ROLLBACK');
        } catch (PDOException $e) {
            // SQLite may have rolled back on its own already (disk full, interrupted).
            if (!str_contains($e->getMessage(), 'no transaction is active')) {
                throw $e;
            }
        }

        return true;
    }

    public function inTransaction(): bool
    {
        return $this->open;
    }
}
