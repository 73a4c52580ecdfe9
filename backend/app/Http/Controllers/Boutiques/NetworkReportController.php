<?php

namespace App\Http\Controllers\Boutiques;

use App\Http\Controllers\Controller;
use App\Services\Boutiques\NetworkReport;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

/** The network table of the boutique list ("Bilans Globaux"). */
class NetworkReportController extends Controller
{
    public function __invoke(Request $request, NetworkReport $report): JsonResponse
    {
        return response()->json($report->of($request->user()));
    }
}
