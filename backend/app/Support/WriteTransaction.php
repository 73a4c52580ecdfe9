<?php

namespace App\Support;

use Closure;
use Illuminate\Support\Facades\DB;

/**
 * The transaction for every write that touches money or stock. On SQLite it
 * holds the database's write lock from its first statement (every
 * transaction does: see Database\SqliteConnector); on PostgreSQL lock the
 * rows you read before changing them (`lockForUpdate()`, as
 * StockService does for stock rows). A run that loses a deadlock is
 * replayed whole; a refusal (422) is not.
 */
final class WriteTransaction
{
    private const ATTEMPTS = 3;

    /**
     * @template T
     * @param Closure(): T $work
     * @return T
     */
    public static function run(Closure $work): mixed
    {
        return DB::transaction($work, self::ATTEMPTS);
    }
}
