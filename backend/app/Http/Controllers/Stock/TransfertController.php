<?php

namespace App\Http\Controllers\Stock;

use App\Http\Controllers\Controller;
use App\Http\Requests\Stock\TransfertRequest;
use App\Models\Transfert;
use App\Services\Stock\Transfer;
use App\Services\Stock\TransferRecord;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

/** Transfers sent or received by the current boutique. */
class TransfertController extends Controller
{
    public function __construct(private CurrentBoutique $current, private TransferRecord $records)
    {
    }

    public function index(): JsonResponse
    {
        $boutique = $this->current->require();
        $transferts = Transfert::query()->concerning($boutique)->with(TransferRecord::RELATIONS)
            ->orderByDesc('date_transfert')->orderByDesc('id')->get();

        return response()->json($transferts->map(fn (Transfert $t) => $this->records->of($t, $boutique))->all());
    }

    public function show(int $id): JsonResponse
    {
        $boutique = $this->current->require();

        return response()->json($this->records->of(Transfert::query()->concerning($boutique)->findOrFail($id), $boutique));
    }

    public function boutiques(Transfer $transfer): JsonResponse
    {
        return response()->json($transfer->partners($this->current->require()));
    }

    public function store(TransfertRequest $request, Transfer $transfer): JsonResponse
    {
        $boutique = $this->current->require();
        $transfert = $transfer->send($boutique, $request->validated(), $request->user());

        return response()->json([
            'message' => 'Transfert '.$transfert->numero_transfert.' enregistré.',
            'transfert' => $this->records->of($transfert, $boutique),
        ], 201);
    }
}
