<?php

namespace App\Http\Middleware;

use Closure;
use Illuminate\Http\Request;

/**
 * A deactivated account keeps its token only to learn its status
 * (user/check-status); every other call ends its session.
 */
class EnsureAccountActive
{
    public const MESSAGE = "Votre compte a été désactivé. Veuillez contacter l'administrateur.";

    public function handle(Request $request, Closure $next)
    {
        if (!$request->user()->is_active) {
            return response()->json(['message' => self::MESSAGE, 'error' => self::MESSAGE], 401);
        }

        return $next($request);
    }
}
