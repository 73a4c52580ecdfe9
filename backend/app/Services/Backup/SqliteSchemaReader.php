<?php

namespace App\Services\Backup;

class SqliteSchemaReader extends SchemaReader
{
    public function tables(): array
    {
        return $this->db->table('sqlite_master')
            ->where('type', 'table')->where('name', 'not like', 'sqlite_%')
            ->orderBy('rowid')->pluck('name')->all();
    }

    public function columns(string $table): array
    {
        return array_column($this->db->select('PRAGMA table_info('.$this->quoteIdentifier($table).')'), 'name');
    }

    public function preamble(): array
    {
        return ['PRAGMA foreign_keys=OFF;', 'BEGIN TRANSACTION;'];
    }

    public function createTable(string $table): array
    {
        $sql = $this->db->table('sqlite_master')->where('type', 'table')->where('name', $table)->value('sql');

        return ['DROP TABLE IF EXISTS '.$this->quoteIdentifier($table).';', $sql.';'];
    }

    public function epilogue(array $tables): array
    {
        $indexes = $this->db->table('sqlite_master')
            ->where('type', 'index')->whereNotNull('sql')->whereIn('tbl_name', $tables)
            ->orderBy('rowid')->pluck('sql');

        return [...$indexes->map(fn (string $sql) => $sql.';')->all(), 'COMMIT;', 'PRAGMA foreign_keys=ON;'];
    }

    /** A standalone database file holds one network: its size is the backup's. */
    public function sizeInBytes(BackupScope $scope): int
    {
        $file = (string) $this->db->getDatabaseName();

        return is_file($file) ? (int) filesize($file) : 0;
    }

    public function literal(mixed $value): string
    {
        if (is_bool($value)) {
            return $value ? '1' : '0';
        }
        if (is_string($value) && !mb_check_encoding($value, 'UTF-8')) {
            return "X'".bin2hex($value)."'";
        }

        return parent::literal($value);
    }
}
