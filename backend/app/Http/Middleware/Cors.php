<?php

namespace App\Http\Middleware;

use Closure;
use Illuminate\Http\Request;
use Symfony\Component\HttpFoundation\Response;

/**
 * Answers cross-origin calls from the allowed origins only (korvel.cors_origins).
 * Authentication is a bearer header, so no credentials are allowed.
 */
class Cors
{
    private const ALLOWED_HEADERS = 'Accept, Authorization, Content-Type, X-Boutique-Id, X-Platform, X-Requested-With';
    private const ALLOWED_METHODS = 'GET, POST, PUT, PATCH, DELETE, OPTIONS';

    public function handle(Request $request, Closure $next)
    {
        $origin = $request->headers->get('Origin');
        $allowed = $origin !== null && in_array($origin, config('korvel.cors_origins', []), true);

        if ($request->isMethod('OPTIONS') && $request->headers->has('Access-Control-Request-Method')) {
            $response = new Response('', $allowed ? 204 : 403);
            if ($allowed) {
                $response->headers->set('Access-Control-Allow-Methods', self::ALLOWED_METHODS);
                $response->headers->set('Access-Control-Allow-Headers', self::ALLOWED_HEADERS);
                $response->headers->set('Access-Control-Max-Age', '600');
            }

            return $this->withOrigin($response, $allowed ? $origin : null);
        }

        return $this->withOrigin($next($request), $allowed ? $origin : null);
    }

    private function withOrigin(Response $response, ?string $origin): Response
    {
        $response->headers->set('Vary', 'Origin', false);
        if ($origin !== null) {
            $response->headers->set('Access-Control-Allow-Origin', $origin);
            $response->headers->set('Access-Control-Expose-Headers', 'Content-Disposition');
        }

        return $response;
    }
}
