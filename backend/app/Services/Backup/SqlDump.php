<?php

namespace App\Services\Backup;

/**
 * A complete SQL script of one network's data: structure, rows, indexes.
 * Written piece by piece so that a large database never sits in memory.
 */
class SqlDump
{
    private const ROWS_PER_INSERT = 200;

    public function __construct(private BackupScope $scope)
    {
    }

    /** Figures shown before the download. */
    public function statistics(): array
    {
        $schema = $this->scope->schema();
        $tables = $this->scope->tables();
        $rows = 0;
        foreach ($tables as $table) {
            $rows += $this->scope->rows($table)->count();
        }

        return [
            'database' => $schema->databaseName(),
            'table_count' => count($tables),
            'size_mb' => round($schema->sizeInBytes($this->scope) / 1048576, 2),
            'total_rows' => $rows,
        ];
    }

    /** @param callable(string): void $write */
    public function write(callable $write): void
    {
        $schema = $this->scope->schema();
        $tables = $this->scope->tables();

        $write('-- Korvel : sauvegarde SQL de la base "'.$schema->databaseName().'"'."\n");
        $write('-- Générée le '.now()->format('Y-m-d H:i:s')." UTC\n\n");
        $this->lines($write, $schema->preamble());

        foreach ($tables as $table) {
            $write("\n-- Table ".$table."\n");
            $this->lines($write, $schema->createTable($table));
            $this->rows($write, $table);
        }

        $write("\n");
        $this->lines($write, $schema->epilogue($tables));
    }

    private function rows(callable $write, string $table): void
    {
        $schema = $this->scope->schema();
        $columns = $schema->columns($table);
        $prefix = 'INSERT INTO '.$schema->quoteIdentifier($table)
            .' ('.implode(', ', array_map([$schema, 'quoteIdentifier'], $columns)).') VALUES';
        $batch = [];

        foreach ($this->scope->rows($table)->cursor() as $row) {
            $row = (array) $row;
            $batch[] = '('.implode(', ', array_map(fn ($c) => $schema->literal($row[$c] ?? null), $columns)).')';
            if (count($batch) === self::ROWS_PER_INSERT) {
                $write($prefix."\n".implode(",\n", $batch).";\n");
                $batch = [];
            }
        }
        if ($batch !== []) {
            $write($prefix."\n".implode(",\n", $batch).";\n");
        }
    }

    private function lines(callable $write, array $statements): void
    {
        foreach ($statements as $statement) {
            $write($statement."\n");
        }
    }
}
