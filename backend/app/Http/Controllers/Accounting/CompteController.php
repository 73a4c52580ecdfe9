<?php

namespace App\Http\Controllers\Accounting;

use App\Http\Controllers\Controller;
use App\Http\Requests\Accounting\CompteRequest;
use App\Http\Requests\Accounting\PeriodRequest;
use App\Models\Compte;
use App\Services\Accounting\SubAccounts;
use App\Support\CurrentBoutique;
use App\Support\Like;
use Illuminate\Http\JsonResponse;

class CompteController extends Controller
{
    public function index(PeriodRequest $request, CurrentBoutique $current): JsonResponse
    {
        $search = trim((string) $request->input('search'));
        $comptes = Compte::query()->visibleTo($current->require())
            ->when($request->filled('classe'), fn ($q) => $q->where('classe', (int) $request->input('classe')))
            ->when($search !== '', fn ($q) => $q->where(fn ($w) => $w->whereRaw(Like::condition('numero'), [Like::escape($search).'%'])
                ->orWhereRaw(Like::condition('libelle'), ['%'.Like::escape($search).'%'])))
            ->orderBy('numero')->get();

        return response()->json($comptes);
    }

    public function store(CompteRequest $request, CurrentBoutique $current, SubAccounts $accounts): JsonResponse
    {
        $compte = $accounts->create($current->require()->id, $request->validated());

        return response()->json(['message' => 'Sous-compte créé avec succès.', 'data' => $compte], 201);
    }
}
