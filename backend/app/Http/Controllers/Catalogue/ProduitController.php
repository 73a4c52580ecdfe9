<?php

namespace App\Http\Controllers\Catalogue;

use App\Http\Controllers\Controller;
use App\Http\Requests\Catalogue\ProduitRequest;
use App\Http\Resources\ProduitResource;
use App\Services\Catalogue\ProductEditor;
use App\Services\Catalogue\ProduitCatalogue;
use App\Services\Catalogue\ProduitListing;
use App\Services\Stock\MovementHistory;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class ProduitController extends Controller
{
    public function __construct(private ProduitCatalogue $catalogue, private CurrentBoutique $current)
    {
    }

    public function index(ProduitListing $listing): JsonResponse
    {
        // Unescaped: a fifth smaller and faster to write for a list of thousands of French names.
        return response()->json($listing->of($this->current->require()), 200, [], JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
    }

    public function store(ProduitRequest $request, ProductEditor $editor): JsonResponse
    {
        $boutique = $this->current->require();
        $produit = $editor->create($boutique, $request->user(), $request->validated(), $request->file('image'));

        return response()->json([
            'message' => 'Produit créé avec succès.',
            'produit' => new ProduitResource($this->catalogue->find($boutique, $produit->id)),
        ], 201);
    }

    /** The product with its movement history (product form and product sheet). */
    public function show(int $id, MovementHistory $history): JsonResponse
    {
        $boutique = $this->current->require();
        $produit = $this->catalogue->find($boutique, $id);

        return response()->json((new ProduitResource($produit))->resolve() + [
            'inventaires' => $history->of($produit, $boutique),
        ]);
    }

    public function update(ProduitRequest $request, ProductEditor $editor, int $id): JsonResponse
    {
        $boutique = $this->current->require();
        $produit = $this->catalogue->find($boutique, $id);
        $editor->update($produit, $boutique, $request->user(), $request->validated(), $request->file('image'));

        return response()->json([
            'message' => 'Produit modifié avec succès.',
            'produit' => new ProduitResource($this->catalogue->find($boutique, $id)),
        ]);
    }

    /** Moves the product to the bin; its stock waits there until it is restored. */
    public function destroy(int $id): JsonResponse
    {
        $this->catalogue->find($this->current->require(), $id)->delete();

        return response()->json(['message' => 'Produit déplacé vers la corbeille.']);
    }
}
