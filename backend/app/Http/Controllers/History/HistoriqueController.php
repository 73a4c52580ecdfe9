<?php

namespace App\Http\Controllers\History;

use App\Http\Controllers\Controller;
use App\Models\Vente;
use App\Services\Sales\SaleRecord;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

/** The sales journal: every sale and proforma of the boutique, and one sale as a one-element list. */
class HistoriqueController extends Controller
{
    public function __construct(private SaleRecord $records, private CurrentBoutique $current)
    {
    }

    public function index(): JsonResponse
    {
        return response()->json($this->records->list(Vente::query()->ofBoutique($this->current->require())));
    }

    public function show(int $id): JsonResponse
    {
        $vente = Vente::query()->ofBoutique($this->current->require())->findOrFail($id);

        return response()->json([$this->records->of($vente)]);
    }
}
