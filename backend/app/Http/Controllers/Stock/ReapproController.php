<?php

namespace App\Http\Controllers\Stock;

use App\Http\Controllers\Controller;
use App\Http\Requests\Stock\ReapproRequest;
use App\Http\Resources\ProduitResource;
use App\Models\Stock;
use App\Services\Catalogue\ProduitCatalogue;
use App\Services\Stock\Replenishment;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class ReapproController extends Controller
{
    public function __construct(private CurrentBoutique $current)
    {
    }

    /** The boutique's products, lowest stock first. */
    public function index(ProduitCatalogue $catalogue): JsonResponse
    {
        $boutique = $this->current->require();
        $produits = $catalogue->query($boutique)
            ->orderBy(Stock::query()->select('quantite')->whereColumn('stocks.produit_id', 'produits.id')
                ->where('stocks.boutique_id', $boutique->id)->limit(1))
            ->orderBy('nom')->get();

        return response()->json(ProduitResource::collection($produits));
    }

    public function store(ReapproRequest $request, Replenishment $replenishment): JsonResponse
    {
        $count = $replenishment->receive($this->current->require(), $request->validated()['produits'], $request->user());

        return response()->json(['message' => "Réapprovisionnement enregistré ($count article(s))."]);
    }
}
