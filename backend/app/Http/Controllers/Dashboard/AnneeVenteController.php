<?php

namespace App\Http\Controllers\Dashboard;

use App\Http\Controllers\Controller;
use App\Http\Requests\Dashboard\AnneeVenteRequest;
use App\Services\Dashboard\FiscalYears;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

/** The fiscal years of the signed-in user's network. */
class AnneeVenteController extends Controller
{
    public function __construct(private FiscalYears $years)
    {
    }

    public function index(Request $request): JsonResponse
    {
        return response()->json($this->years->list($request->user()->networkOwnerId()));
    }

    public function store(AnneeVenteRequest $request): JsonResponse
    {
        $data = $request->validated();
        $year = $this->years->create($request->user()->networkOwnerId(), (int) $data['annee'], (bool) ($data['is_active'] ?? true));

        return response()->json(['message' => 'Année ajoutée.', 'data' => $year], 201);
    }

    public function toggle(Request $request, int $id): JsonResponse
    {
        $year = $this->years->toggle($request->user()->networkOwnerId(), $id);

        return response()->json(['message' => $year->is_active ? 'Exercice activé.' : 'Exercice clôturé.', 'data' => $year]);
    }

    public function destroy(Request $request, int $id): JsonResponse
    {
        $this->years->delete($request->user()->networkOwnerId(), $id);

        return response()->json(['message' => 'Exercice supprimé. Les ventes et écritures de cette année sont conservées.']);
    }
}
