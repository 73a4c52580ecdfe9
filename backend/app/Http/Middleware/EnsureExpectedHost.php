<?php

namespace App\Http\Middleware;

use Closure;
use Illuminate\Http\Request;

/**
 * Answers only requests addressed to this server's own names (korvel.allowed_hosts).
 * A page on another domain that resolves to 127.0.0.1 (DNS rebinding) reaches the
 * local backend under its own Host name and is refused before anything runs.
 */
class EnsureExpectedHost
{
    public const MESSAGE = "Adresse du serveur non reconnue : cette requête n'est pas destinée à Korvel.";

    public function handle(Request $request, Closure $next)
    {
        // The raw header, not getHost(): a malformed name must be refused here, not thrown on later.
        $host = strtolower((string) $request->headers->get('Host'));
        abort_unless(in_array($host, config('korvel.allowed_hosts'), true), 421, self::MESSAGE);

        return $next($request);
    }
}
