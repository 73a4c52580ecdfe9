<?php

namespace App\Http\Controllers\Stock;

use App\Http\Controllers\Controller;
use App\Http\Requests\Stock\StockAdjustmentRequest;
use App\Http\Resources\ProduitResource;
use App\Rules\PositiveId;
use App\Services\Catalogue\ProductUnit;
use App\Services\Catalogue\ProduitCatalogue;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use App\Services\Stock\StockValuation;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class StockController extends Controller
{
    public function __construct(private CurrentBoutique $current)
    {
    }

    public function valuation(StockValuation $valuation): JsonResponse
    {
        return response()->json($valuation->of($this->current->require()));
    }

    /** The counted quantity becomes the stock; the movement keeps the gap, the reason and the note. */
    public function adjust(StockAdjustmentRequest $request, ProduitCatalogue $catalogue, StockService $stock, ProductUnit $units): JsonResponse
    {
        $boutique = $this->current->require();
        $data = $request->validated();
        $produit = $catalogue->find($boutique, PositiveId::parse($data['produit_id']));
        $compte = round((float) $data['quantite_physique'], 3);
        $units->requireValid($produit, $boutique, $compte, 'quantite_physique', true);
        $note = trim((string) ($data['note'] ?? ''));
        $mouvement = $stock->set($produit, $boutique, $compte, MouvementType::AJUSTEMENT,
            new StockChange($request->user(), $data['motif'].($note !== '' ? ' — '.$note : '')));

        $ecart = $mouvement->quantite;

        return response()->json([
            'message' => sprintf(
                'Stock régularisé : %s → %s (écart %s%s).',
                StockService::format($mouvement->stock_avant),
                StockService::format($mouvement->stock_apres),
                $ecart > 0 ? '+' : '',
                StockService::format($ecart)
            ),
            'produit' => new ProduitResource($catalogue->find($boutique, $produit->id)),
        ]);
    }
}
