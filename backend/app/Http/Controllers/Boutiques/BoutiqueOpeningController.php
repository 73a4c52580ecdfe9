<?php

namespace App\Http\Controllers\Boutiques;

use App\Http\Controllers\Controller;
use App\Http\Requests\Boutiques\BoutiqueOpeningRequest;
use App\Models\Boutique;
use App\Services\Boutiques\BoutiqueOpening;
use Illuminate\Http\JsonResponse;

/** "Initialiser avec Gérant": a boutique and its manager in one step. */
class BoutiqueOpeningController extends Controller
{
    public function __invoke(BoutiqueOpeningRequest $request, BoutiqueOpening $opening): JsonResponse
    {
        // Its manager gets the role gestionnaire, which only the owner gives.
        if (!$request->user()->isOwner()) {
            abort(403, 'Seul le propriétaire peut créer une boutique avec son gérant.');
        }
        [$boutique, $manager] = $opening->open(
            $request->user(),
            $request->boutiqueFields(Boutique::DEFAULTS),
            $request->validated()['manager'],
        );

        return response()->json([
            'message' => 'Boutique et Gérant créés avec succès',
            'boutique' => $boutique->load('nature'),
            'manager' => $manager->toApiArray(),
        ], 201);
    }
}
