<?php

namespace App\Http;

use Illuminate\Foundation\Http\Kernel as HttpKernel;

class Kernel extends HttpKernel
{
    // The Host check before anything answers; compression sees the final reply; then Cors, so that every reply (errors included) carries its headers.
    protected $middleware = [
        Middleware\EnsureExpectedHost::class,
        Middleware\CompressResponse::class,
        Middleware\Cors::class,
        Middleware\ForceJsonRequests::class,
        \Illuminate\Foundation\Http\Middleware\ValidatePostSize::class,
        Middleware\TrimStrings::class,
    ];

    protected $middlewareGroups = [
        'api' => [
            \Illuminate\Routing\Middleware\SubstituteBindings::class,
        ],

        // Everything a signed-in shop request goes through: bearer token,
        // the boutique named by X-Boutique-Id, an active account, an open boutique.
        'shop' => [
            'auth:api',
            'boutique',
            'account.active',
            'boutique.open',
        ],
    ];

    protected $routeMiddleware = [
        'auth' => \Illuminate\Auth\Middleware\Authenticate::class,
        'boutique' => Middleware\ResolveBoutique::class,
        'account.active' => Middleware\EnsureAccountActive::class,
        'boutique.open' => Middleware\EnsureBoutiqueOpen::class,
        'role' => Middleware\RequireRole::class,
        'permission' => Middleware\RequirePermission::class,
        'throttle' => \Illuminate\Routing\Middleware\ThrottleRequests::class,
    ];

    protected $middlewarePriority = [
        Middleware\Cors::class,
        \Illuminate\Auth\Middleware\Authenticate::class,
        Middleware\ResolveBoutique::class,
        Middleware\EnsureAccountActive::class,
        Middleware\EnsureBoutiqueOpen::class,
        Middleware\RequireRole::class,
        Middleware\RequirePermission::class,
        \Illuminate\Routing\Middleware\SubstituteBindings::class,
    ];
}
