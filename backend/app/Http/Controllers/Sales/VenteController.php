<?php

namespace App\Http\Controllers\Sales;

use App\Http\Controllers\Controller;
use App\Http\Requests\Sales\VenteRequest;
use App\Services\Sales\SaleService;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class VenteController extends Controller
{
    /** Answers the sale id and its invoice id (none for a proforma). */
    public function store(VenteRequest $request, SaleService $sales, CurrentBoutique $current): JsonResponse
    {
        $data = $request->validated();
        $offlineId = trim((string) ($data['offline_id'] ?? ''));
        $vente = $offlineId === ''
            ? $sales->record($request->draft(), $current->require(), $request->user())
            : $sales->recordOnce($request->draft(), $current->require(), $request->user(), $offlineId);

        return response()->json([
            'message' => $vente->is_proforma ? 'Pro-forma enregistrée avec succès.' : 'Vente enregistrée avec succès.',
            'venteID' => $vente->id,
            'factID' => $vente->is_proforma ? null : $vente->id,
        ], 201);
    }
}
