<?php

namespace App\Http\Middleware;

use Closure;
use Illuminate\Http\Request;

/** `role:gestionnaire,comptable`: the same role rule as the interface's route guards. */
class RequireRole
{
    public function handle(Request $request, Closure $next, string ...$roles)
    {
        if (!$request->user()->hasRole($roles)) {
            return response()->json([
                'message' => "Vous n'avez pas les permissions nécessaires.",
                'error' => "Accès refusé : Vous n'avez pas les permissions nécessaires.",
            ], 403);
        }

        return $next($request);
    }
}
