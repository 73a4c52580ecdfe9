<?php

namespace App\Http\Controllers\Catalogue;

use App\Http\Controllers\Controller;
use App\Http\Requests\Catalogue\RestoreProduitRequest;
use App\Http\Resources\ProduitResource;
use App\Services\Catalogue\ProductBin;
use App\Services\Catalogue\ProduitCatalogue;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

/** The product bin: what was moved there, and the way back. */
class ProduitCorbeilleController extends Controller
{
    public function __construct(private ProduitCatalogue $catalogue, private CurrentBoutique $current)
    {
    }

    public function index(): JsonResponse
    {
        $produits = $this->catalogue->query($this->current->require())->onlyTrashed()->orderByDesc('deleted_at')->get();

        return response()->json(ProduitResource::collection($produits));
    }

    public function restore(RestoreProduitRequest $request, ProductBin $bin, int $id): JsonResponse
    {
        $boutique = $this->current->require();
        $produit = $this->catalogue->findTrashed($boutique, $id);
        $quantite = $request->validated()['quantite'] ?? null;
        $bin->restore($produit, $boutique, $request->user(), $quantite === null ? null : (float) $quantite);

        return response()->json([
            'message' => 'Produit restauré avec succès.',
            'produit' => new ProduitResource($this->catalogue->find($boutique, $id)),
        ]);
    }
}
