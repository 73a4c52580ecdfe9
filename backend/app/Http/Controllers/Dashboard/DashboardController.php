<?php

namespace App\Http\Controllers\Dashboard;

use App\Http\Controllers\Controller;
use App\Models\User;
use App\Services\Dashboard\BoutiqueStats;
use App\Services\Dashboard\BoutiqueSummary;
use App\Services\Dashboard\RecentSaleLines;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

/** The home dashboard's catalogue figures and latest lines, and a network boutique's figures. */
class DashboardController extends Controller
{
    public function summary(CurrentBoutique $current, BoutiqueSummary $summary): JsonResponse
    {
        return response()->json($summary->of($current->require()));
    }

    public function recentes(CurrentBoutique $current, RecentSaleLines $lines): JsonResponse
    {
        return response()->json($lines->of($current->require()));
    }

    /** Any boutique of the owner's network; others are not found. */
    public function boutiqueStats(Request $request, int $id, BoutiqueStats $stats): JsonResponse
    {
        /** @var User $user */
        $user = $request->user();

        return response()->json($stats->of($user->accessibleBoutiques()->findOrFail($id)));
    }
}
