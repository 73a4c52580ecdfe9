<?php

namespace Tests\Feature\Validation;

use Illuminate\Routing\Route as RouteDefinition;
use Illuminate\Support\Facades\Route;
use Tests\TestCase;

/** Every address holding an id, for every id that is not one: 404 with the French message, never a 500. */
class AddressIdTest extends TestCase
{
    private const NOT_IDS = ['99999999999999999999', '9223372036854775808', '0', '28.5', '-3', 'abc'];

    public function test_an_address_id_that_is_not_a_positive_64_bit_integer_is_no_record(): void
    {
        $boutique = $this->boutique();
        $headers = $this->headersFor($this->owner(), $boutique);
        $checked = 0;
        foreach (Route::getRoutes()->getRoutes() as $route) {
            $ids = $this->idParameters($route);
            if ($ids === []) {
                continue;
            }
            foreach (self::NOT_IDS as $notId) {
                $uri = preg_replace('/\{\w+\??\}/', $notId, $route->uri());
                $method = $route->methods()[0];
                $reply = $this->json($method, "/$uri", [], $headers);
                $this->assertSame(404, $reply->status(), "$method $uri: ".$reply->getContent());
                $this->assertSame('Ressource introuvable.', $reply->json('message'), "$method $uri");
            }
            $checked++;
        }
        $this->assertGreaterThan(0, $checked);
    }

    /** @return list<string> */
    private function idParameters(RouteDefinition $route): array
    {
        return array_values(array_filter($route->parameterNames(),
            fn ($name) => preg_match('/(^id|_id|Id)$/', $name) || ($route->wheres[$name] ?? null) === '[0-9]+'));
    }
}
