<?php

namespace App\Http\Controllers\History;

use App\Http\Controllers\Controller;
use App\Models\Vente;
use App\Services\Sales\SaleCancellation;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

class AnnulationVenteController extends Controller
{
    /** GET /annulevente/{id}: the interface cancels with a GET; it is answered only online. */
    public function __invoke(Request $request, int $id, SaleCancellation $cancellation, CurrentBoutique $current): JsonResponse
    {
        $vente = Vente::query()->ofBoutique($current->require())->findOrFail($id);
        $cancellation->cancel($vente, $request->user());

        return response()->json(['message' => 'Vente annulée : le stock a été restauré.', 'annulee' => true, 'vente_id' => $vente->id]);
    }
}
