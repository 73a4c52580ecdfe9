<?php

namespace App\Http\Middleware;

use Closure;
use Illuminate\Http\Request;

/**
 * The API only speaks JSON: a caller that forgets Accept still gets JSON
 * errors instead of redirects or HTML pages.
 */
class ForceJsonRequests
{
    public function handle(Request $request, Closure $next)
    {
        $request->headers->set('Accept', 'application/json');

        return $next($request);
    }
}
