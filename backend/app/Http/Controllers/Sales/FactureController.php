<?php

namespace App\Http\Controllers\Sales;

use App\Http\Controllers\Controller;
use App\Models\Vente;
use App\Services\Sales\InvoiceRecord;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class FactureController extends Controller
{
    /** GET /facture/{sale id}: a list holding the invoice record, as the invoice screen reads it. */
    public function show(int $id, InvoiceRecord $invoice, CurrentBoutique $current): JsonResponse
    {
        $vente = Vente::query()->ofBoutique($current->require())->findOrFail($id);

        return response()->json([$invoice->of($vente)]);
    }
}
