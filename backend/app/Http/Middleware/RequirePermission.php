<?php

namespace App\Http\Middleware;

use Closure;
use Illuminate\Http\Request;

/** `permission:can_reappro`: the same permission rule as the interface. */
class RequirePermission
{
    public function handle(Request $request, Closure $next, string $permission)
    {
        if (!$request->user()->hasPermission($permission)) {
            return response()->json([
                'message' => "Vous n'avez pas l'autorisation pour cette fonctionnalité.",
                'error' => "Accès refusé : Vous n'avez pas l'autorisation pour cette fonctionnalité.",
            ], 403);
        }

        return $next($request);
    }
}
