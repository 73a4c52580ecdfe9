<?php

namespace App\Http\Controllers\Catalogue;

use App\Http\Controllers\Controller;
use App\Services\Catalogue\TopSales;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class TopVenteController extends Controller
{
    private const DEFAULT_LIMIT = 5;
    private const MAX_LIMIT = 100;

    /** GET /topvente (the five best) or /topvente/{n}. */
    public function index(TopSales $top, CurrentBoutique $current, ?int $limit = null): JsonResponse
    {
        $limit = max(1, min(self::MAX_LIMIT, $limit ?? self::DEFAULT_LIMIT));

        return response()->json($top->of($current->require(), $limit));
    }
}
