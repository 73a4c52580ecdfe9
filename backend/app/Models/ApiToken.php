<?php

namespace App\Models;

use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;
use Illuminate\Support\Str;

/** A bearer token; only its SHA-256 is stored, so a leaked table grants nothing. */
class ApiToken extends Model
{
    protected $fillable = ['user_id', 'name', 'token_hash', 'last_used_at'];

    protected $hidden = ['token_hash'];

    protected $casts = ['last_used_at' => 'datetime'];

    public function user(): BelongsTo
    {
        return $this->belongsTo(User::class);
    }

    public static function hash(string $plain): string
    {
        return hash('sha256', $plain);
    }

    /** Creates a token for the user and returns the plain text, shown once. */
    public static function issue(User $user, string $name): string
    {
        $plain = Str::random(64);
        static::create(['user_id' => $user->id, 'name' => $name, 'token_hash' => static::hash($plain)]);

        return $plain;
    }

    public static function findByPlain(string $plain): ?self
    {
        return static::query()->where('token_hash', static::hash($plain))->first();
    }
}
