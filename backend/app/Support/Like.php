<?php

namespace App\Support;

/**
 * A case-insensitive LIKE that SQLite and PostgreSQL read alike: both sides
 * lower-cased (PostgreSQL's LIKE is case-sensitive), wildcards in the user's
 * text taken literally with "!" as the escape character (SQLite has no
 * default one, and a backslash in the SQL text confuses PDO on PostgreSQL).
 */
final class Like
{
    /** The user's text for a pattern: lower-cased, its %, _ and ! escaped. */
    public static function escape(string $text): string
    {
        return str_replace(['!', '%', '_'], ['!!', '!%', '!_'], mb_strtolower($text));
    }

    /** The condition for whereRaw(), with the pattern as its one binding. */
    public static function condition(string $column): string
    {
        return "lower($column) like ? escape '!'";
    }
}
