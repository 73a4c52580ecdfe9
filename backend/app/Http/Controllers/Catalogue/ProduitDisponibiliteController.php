<?php

namespace App\Http\Controllers\Catalogue;

use App\Http\Controllers\Controller;
use App\Services\Catalogue\NetworkAvailability;
use App\Services\Catalogue\ProduitCatalogue;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

/** Which other boutiques of the network can serve a customer asking for a product out of stock here. */
class ProduitDisponibiliteController extends Controller
{
    public function show(int $id, ProduitCatalogue $catalogue, NetworkAvailability $availability, CurrentBoutique $current): JsonResponse
    {
        $boutique = $current->require();

        return response()->json($availability->of($catalogue->find($boutique, $id), $boutique));
    }
}
