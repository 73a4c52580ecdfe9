<?php

namespace App\Http\Middleware;

use App\Support\CurrentBoutique;
use Closure;
use Illuminate\Http\Request;

/**
 * A blocked boutique refuses its staff; the owner who blocked it keeps
 * access so that he can reopen it.
 */
class EnsureBoutiqueOpen
{
    public const MESSAGE = "Votre boutique a été bloquée. Veuillez contacter l'administrateur.";

    public function __construct(private CurrentBoutique $current)
    {
    }

    public function handle(Request $request, Closure $next)
    {
        $boutique = $this->current->get();
        if ($boutique !== null && !$boutique->is_active && !$request->user()->isOwner()) {
            return response()->json(['message' => self::MESSAGE, 'error' => self::MESSAGE], 403);
        }

        return $next($request);
    }
}
