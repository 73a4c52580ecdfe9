<?php

namespace App\Http\Controllers\Search;

use App\Http\Controllers\Controller;
use App\Services\Search\GlobalSearch;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

class GlobalSearchController extends Controller
{
    public function __invoke(Request $request, CurrentBoutique $current, GlobalSearch $search): JsonResponse
    {
        $request->validate([
            'q' => ['nullable', 'string', 'max:200'],
            'type' => ['nullable', 'in:all,produits,clients,factures'],
        ]);

        return response()->json($search->search($current->require(), (string) $request->query('q', ''), $request->query('type')));
    }
}
