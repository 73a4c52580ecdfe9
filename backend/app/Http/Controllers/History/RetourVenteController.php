<?php

namespace App\Http\Controllers\History;

use App\Http\Controllers\Controller;
use App\Http\Requests\History\RetourVenteRequest;
use App\Models\Vente;
use App\Services\Sales\SaleRecord;
use App\Services\Sales\SaleReturn;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class RetourVenteController extends Controller
{
    public function store(RetourVenteRequest $request, SaleReturn $returns, SaleRecord $records, CurrentBoutique $current): JsonResponse
    {
        $data = $request->validated();
        $vente = Vente::query()->ofBoutique($current->require())->findOrFail((int) $data['vente_id']);
        $vente = $returns->apply($vente, $data, $request->user());

        return response()->json(['message' => 'Retour enregistré : stock et montants de la vente mis à jour.', 'vente' => $records->of($vente)]);
    }
}
