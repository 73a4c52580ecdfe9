<?php

namespace App\Http\Controllers\Credit;

use App\Http\Controllers\Controller;
use App\Http\Requests\Credit\CreditPaymentRequest;
use App\Models\Vente;
use App\Services\Credit\CreditRepayment;
use App\Services\Pdf\FrenchFormat;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class CreditPaymentController extends Controller
{
    public function store(CreditPaymentRequest $request, CreditRepayment $repayments, CurrentBoutique $current): JsonResponse
    {
        $data = $request->validated();
        $vente = Vente::query()->ofBoutique($current->require())->findOrFail((int) $data['vente_id']);
        $paiement = $repayments->record($vente, $data, $request->user());

        return response()->json([
            'message' => 'Versement de '.FrenchFormat::fcfa($paiement->montant).' enregistré.',
            'paiement' => ['id' => $paiement->id, 'montant' => $paiement->montant],
            'montant_restant' => $vente->refresh()->montant_restant,
        ], 201);
    }
}
