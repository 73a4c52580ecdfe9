<?php

namespace App\Services\Backup;

/**
 * Tables are created with their columns and primary key; rows follow; the
 * foreign keys, indexes and sequence positions come last so that the order of
 * the inserts does not matter.
 */
class PostgresSchemaReader extends SchemaReader
{
    public function tables(): array
    {
        return $this->db->table('information_schema.tables')
            ->where('table_schema', $this->schemaName())->where('table_type', 'BASE TABLE')
            ->orderBy('table_name')->pluck('table_name')->all();
    }

    public function columns(string $table): array
    {
        return $this->columnRows($table)->pluck('column_name')->all();
    }

    public function preamble(): array
    {
        return ['BEGIN;'];
    }

    public function createTable(string $table): array
    {
        $statements = [];
        $definitions = [];
        foreach ($this->columnRows($table) as $column) {
            $definition = $this->quoteIdentifier($column->column_name).' '.$column->column_type;
            if ($column->column_default !== null) {
                if (preg_match("/^nextval\\('([^']+)'/", $column->column_default, $sequence)) {
                    $statements[] = 'CREATE SEQUENCE IF NOT EXISTS '.$sequence[1].';';
                }
                $definition .= ' DEFAULT '.$column->column_default;
            }
            if ($column->is_nullable === 'NO') {
                $definition .= ' NOT NULL';
            }
            $definitions[] = $definition;
        }
        foreach ($this->constraints($table, ['p', 'u']) as $constraint) {
            $definitions[] = 'CONSTRAINT '.$this->quoteIdentifier($constraint->conname).' '.$constraint->definition;
        }

        return [
            'DROP TABLE IF EXISTS '.$this->quoteIdentifier($table).' CASCADE;',
            ...$statements,
            'CREATE TABLE '.$this->quoteIdentifier($table)." (\n    ".implode(",\n    ", $definitions)."\n);",
        ];
    }

    public function epilogue(array $tables): array
    {
        $statements = [];
        foreach ($tables as $table) {
            foreach ($this->constraints($table, ['f', 'c']) as $constraint) {
                $statements[] = 'ALTER TABLE '.$this->quoteIdentifier($table).' ADD CONSTRAINT '
                    .$this->quoteIdentifier($constraint->conname).' '.$constraint->definition.';';
            }
            $indexes = $this->db->select(
                'SELECT indexdef FROM pg_indexes i WHERE schemaname = ? AND tablename = ?
                 AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conname = i.indexname)',
                [$this->schemaName(), $table]
            );
            foreach ($indexes as $index) {
                $statements[] = $index->indexdef.';';
            }
            foreach ($this->columnRows($table) as $column) {
                if ($column->column_default !== null && preg_match("/^nextval\\('([^']+)'/", $column->column_default, $sequence)) {
                    $statements[] = "SELECT setval('{$sequence[1]}', COALESCE((SELECT MAX("
                        .$this->quoteIdentifier($column->column_name).') FROM '.$this->quoteIdentifier($table).'), 0) + 1, false);';
                }
            }
        }

        return [...$statements, 'COMMIT;'];
    }

    /**
     * The owner's rows only: a shared database's own size would tell one owner
     * how much the others hold.
     */
    public function sizeInBytes(BackupScope $scope): int
    {
        $size = 0;
        foreach ($scope->tables() as $table) {
            $size += (int) $this->db->query()->fromSub($scope->rows($table), 't')
                ->selectRaw('COALESCE(SUM(pg_column_size(t.*)), 0) AS size')->value('size');
        }

        return $size;
    }

    public function databaseName(): string
    {
        return (string) $this->db->getDatabaseName();
    }

    private function schemaName(): string
    {
        return (string) ($this->db->getConfig('schema') ?: 'public');
    }

    private function columnRows(string $table)
    {
        return collect($this->db->select(
            "SELECT a.attname AS column_name, format_type(a.atttypid, a.atttypmod) AS column_type,
                    pg_get_expr(d.adbin, d.adrelid) AS column_default,
                    CASE WHEN a.attnotnull THEN 'NO' ELSE 'YES' END AS is_nullable
             FROM pg_attribute a
             JOIN pg_class c ON c.oid = a.attrelid
             JOIN pg_namespace n ON n.oid = c.relnamespace
             LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
             WHERE n.nspname = ? AND c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped
             ORDER BY a.attnum",
            [$this->schemaName(), $table]
        ));
    }

    private function constraints(string $table, array $types): array
    {
        return $this->db->select(
            'SELECT con.conname, pg_get_constraintdef(con.oid) AS definition
             FROM pg_constraint con
             JOIN pg_class c ON c.oid = con.conrelid
             JOIN pg_namespace n ON n.oid = c.relnamespace
             WHERE n.nspname = ? AND c.relname = ? AND con.contype = ANY(?)
             ORDER BY con.conname',
            [$this->schemaName(), $table, '{'.implode(',', $types).'}']
        );
    }
}
