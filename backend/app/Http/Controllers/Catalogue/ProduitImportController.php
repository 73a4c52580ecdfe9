<?php

namespace App\Http\Controllers\Catalogue;

use App\Http\Controllers\Controller;
use App\Http\Requests\Catalogue\ImportProduitsRequest;
use App\Services\Catalogue\CategorieResolver;
use App\Services\Catalogue\ProductCsvImport;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class ProduitImportController extends Controller
{
    public function store(ImportProduitsRequest $request, ProductCsvImport $import, CategorieResolver $categories, CurrentBoutique $current): JsonResponse
    {
        $boutique = $current->require();
        $categorie = $categories->resolve($boutique, $request->input('categorie_id'));
        $counts = $import->import((string) file_get_contents($request->file('file')->getRealPath()), $boutique, $categorie, $request->user());

        return response()->json([
            'message' => sprintf('Importation réussie : %d produit(s) créé(s), %d mis à jour.', $counts['crees'], $counts['mis_a_jour']),
            'crees' => $counts['crees'],
            'mis_a_jour' => $counts['mis_a_jour'],
        ]);
    }
}
