<?php

namespace App\Http\Middleware;

use App\Support\CurrentBoutique;
use Closure;
use Illuminate\Http\Request;

/**
 * Reads X-Boutique-Id and refuses (403) a boutique the signed-in user may not use.
 * Without the header, an account bound to one boutique works in that one.
 */
class ResolveBoutique
{
    public function __construct(private CurrentBoutique $current)
    {
    }

    public function handle(Request $request, Closure $next)
    {
        $user = $request->user();
        $header = trim((string) $request->headers->get('X-Boutique-Id', ''));
        $this->current->set(null);

        if ($header !== '' && !in_array($header, ['null', 'undefined'], true)) {
            $boutique = ctype_digit($header) ? $user->accessibleBoutiques()->find((int) $header) : null;
            if ($boutique === null) {
                return response()->json([
                    'message' => 'Accès refusé à cette boutique.',
                    'error' => "Accès refusé : cette boutique ne fait pas partie de vos établissements.",
                ], 403);
            }
            $this->current->set($boutique);
        } elseif ($user->boutique_id !== null) {
            $this->current->set($user->boutique);
        }

        return $next($request);
    }
}
