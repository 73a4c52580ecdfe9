<?php

namespace App\Http\Controllers\Credit;

use App\Http\Controllers\Controller;
use App\Services\Credit\AgedBalance;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class AgingBalanceController extends Controller
{
    public function __invoke(AgedBalance $balance, CurrentBoutique $current): JsonResponse
    {
        return response()->json($balance->of($current->require()));
    }
}
