<?php

namespace App\Services\Backup;

use Illuminate\Database\Connection;
use RuntimeException;

/** The database's own description of its tables, as SQL that recreates them. */
abstract class SchemaReader
{
    public function __construct(protected Connection $db)
    {
    }

    public static function for(Connection $db): self
    {
        return match ($db->getDriverName()) {
            'sqlite' => new SqliteSchemaReader($db),
            'pgsql' => new PostgresSchemaReader($db),
            default => throw new RuntimeException('Base de données non prise en charge pour la sauvegarde.'),
        };
    }

    /** @return string[] user tables, in creation order */
    abstract public function tables(): array;

    /** @return string[] */
    abstract public function columns(string $table): array;

    /** Statements run before the tables are created. */
    abstract public function preamble(): array;

    /** Statements that (re)create one table, without its foreign keys when they come later. */
    abstract public function createTable(string $table): array;

    /** Statements run after all rows are inserted: indexes, foreign keys, sequences. */
    abstract public function epilogue(array $tables): array;

    /** Size in bytes of the data the backup holds, as far as the engine tells. */
    abstract public function sizeInBytes(BackupScope $scope): int;

    public function databaseName(): string
    {
        return basename((string) $this->db->getDatabaseName());
    }

    public function quoteIdentifier(string $name): string
    {
        return '"'.str_replace('"', '""', $name).'"';
    }

    public function literal(mixed $value): string
    {
        return match (true) {
            $value === null => 'NULL',
            is_bool($value) => $value ? 'TRUE' : 'FALSE',
            is_int($value), is_float($value) => (string) $value,
            default => $this->db->getPdo()->quote((string) $value),
        };
    }
}
