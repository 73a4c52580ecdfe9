<?php

namespace App\Services\Backup;

use App\Models\User;
use Illuminate\Database\Connection;
use Illuminate\Database\Query\Builder;

/**
 * Which rows of each table belong in one owner's backup. A standalone
 * database holds a single network, so this is everything; in a shared
 * database the other networks' rows stay out. Tokens are never exported.
 */
class BackupScope
{
    private const SKIPPED_TABLES = ['api_tokens', 'password_resets', 'sessions', 'cache', 'cache_locks', 'jobs', 'failed_jobs'];

    private array $boutiqueIds;

    public function __construct(private Connection $db, private SchemaReader $schema, private int $ownerId)
    {
        $this->boutiqueIds = $db->table('boutiques')->where('owner_id', $ownerId)->pluck('id')->all();
    }

    public static function forUser(Connection $db, User $user): self
    {
        return new self($db, SchemaReader::for($db), $user->networkOwnerId());
    }

    public function schema(): SchemaReader
    {
        return $this->schema;
    }

    /** @return string[] */
    public function tables(): array
    {
        return array_values(array_diff($this->schema->tables(), self::SKIPPED_TABLES));
    }

    public function rows(string $table): Builder
    {
        $query = $this->db->table($table);
        $columns = $this->schema->columns($table);

        if ($table === 'boutiques') {
            return $query->where('owner_id', $this->ownerId);
        }
        // Built-in natures belong to no network and are restored with every backup.
        if ($table === 'natures') {
            return $query->where(fn (Builder $q) => $q->whereNull('owner_id')->orWhere('owner_id', $this->ownerId));
        }
        if ($table === 'users') {
            return $query->where(fn (Builder $q) => $q->where('id', $this->ownerId)->orWhere('owner_id', $this->ownerId));
        }
        // Network-wide data (fiscal years) carries its owner.
        if (in_array('owner_id', $columns, true)) {
            return $query->where('owner_id', $this->ownerId);
        }
        // A row of no boutique is shared reference data (the standard chart of accounts).
        if (in_array('boutique_id', $columns, true)) {
            return $query->where(fn (Builder $q) => $q->whereIn('boutique_id', $this->boutiqueIds)->orWhereNull('boutique_id'));
        }

        return $query;
    }
}
