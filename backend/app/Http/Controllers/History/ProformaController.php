<?php

namespace App\Http\Controllers\History;

use App\Http\Controllers\Controller;
use App\Http\Requests\History\ConvertProformaRequest;
use App\Models\Vente;
use App\Services\Sales\ProformaConversion;
use App\Services\Sales\SaleRecord;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class ProformaController extends Controller
{
    public function __construct(private CurrentBoutique $current)
    {
    }

    public function index(SaleRecord $records): JsonResponse
    {
        return response()->json($records->list(Vente::query()->ofBoutique($this->current->require())->where('is_proforma', true)));
    }

    /** Answers the sale id and its invoice id, as a sale does. */
    public function convert(ConvertProformaRequest $request, int $id, ProformaConversion $conversion): JsonResponse
    {
        $proforma = Vente::query()->ofBoutique($this->current->require())->findOrFail($id);
        $vente = $conversion->convert($proforma, $request->validated(), $request->user());

        return response()->json([
            'message' => 'Pro-forma convertie en vente.',
            'venteID' => $vente->id,
            'factID' => $vente->id,
            'monnaie_rendue' => $vente->monnaie_rendue,
        ]);
    }
}
