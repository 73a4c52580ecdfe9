<?php

namespace App\Providers;

use App\Rules\PositiveId;
use Illuminate\Foundation\Support\Providers\RouteServiceProvider as ServiceProvider;
use Illuminate\Routing\Events\RouteMatched;
use Illuminate\Routing\Route as MatchedRoute;
use Illuminate\Support\Facades\Route;
use Symfony\Component\HttpKernel\Exception\NotFoundHttpException;

class RouteServiceProvider extends ServiceProvider
{
    public function boot(): void
    {
        Route::matched(static fn (RouteMatched $event) => self::readIds($event->route));

        $this->routes(function () {
            Route::prefix('api')->middleware('api')->group(base_path('routes/api.php'));
        });
    }

    /**
     * Ids in an address (parameters named `id`, `…_id` or `…Id`, and every
     * parameter declared as a number) are positive 64-bit integers, handed to
     * the controller as int; anything else (0, 2^64, "28.5") is no record: 404.
     */
    private static function readIds(MatchedRoute $route): void
    {
        foreach ($route->parameters() as $name => $value) {
            $numeric = preg_match('/(^id|_id|Id)$/', $name) || ($route->wheres[$name] ?? null) === '[0-9]+';
            if (!$numeric || $value === null) {
                continue;
            }
            $id = PositiveId::parse($value);
            if ($id === null) {
                throw new NotFoundHttpException();
            }
            $route->setParameter($name, $id);
        }
    }
}
