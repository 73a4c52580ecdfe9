<?php

namespace App\Http\Controllers\Boutiques;

use App\Http\Controllers\Controller;
use App\Http\Requests\Boutiques\BoutiqueRequest;
use App\Models\Boutique;
use App\Support\CurrentBoutique;
use App\Support\WriteTransaction;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

class BoutiqueController extends Controller
{
    /** The boutiques the user may work in, with their nature. */
    public function index(Request $request): JsonResponse
    {
        return response()->json(
            $request->user()->accessibleBoutiques()->with('nature')->orderBy('id')->get()
        );
    }

    public function show(Request $request, int $id): JsonResponse
    {
        return response()->json($request->user()->accessibleBoutiques()->with('nature')->findOrFail($id));
    }

    public function store(BoutiqueRequest $request): JsonResponse
    {
        $ownerId = $request->user()->networkOwnerId();
        $boutique = Boutique::query()->create($request->boutiqueFields(Boutique::DEFAULTS) + Boutique::DEFAULTS + [
            'owner_id' => $ownerId,
            'is_parent' => !Boutique::query()->where('owner_id', $ownerId)->exists(),
        ]);

        return response()->json([
            'message' => 'Boutique ajoutée avec succès',
            'boutique' => $boutique->load('nature'),
        ], 201);
    }

    public function update(BoutiqueRequest $request, int $id): JsonResponse
    {
        $boutique = $request->user()->accessibleBoutiques()->findOrFail($id);
        $boutique->update($request->boutiqueFields(Boutique::DEFAULTS));

        return response()->json([
            'message' => 'Boutique mise à jour avec succès',
            'boutique' => $boutique->fresh('nature'),
        ]);
    }

    /** Deletes a boutique and all its data; the network keeps at least one, and the boutique in use stays. */
    public function destroy(Request $request, CurrentBoutique $current, int $id): JsonResponse
    {
        $network = $request->user()->accessibleBoutiques();
        $boutique = (clone $network)->findOrFail($id);
        if ($network->count() <= 1) {
            abort(422, 'Impossible de supprimer la dernière boutique du réseau.');
        }
        if ($current->id() === $boutique->id) {
            abort(422, 'Impossible de supprimer la boutique dans laquelle vous travaillez : prenez le contrôle d\'une autre boutique d\'abord.');
        }
        // Its staff keep their accounts, without a boutique until one is given.
        WriteTransaction::run(function () use ($boutique) {
            $boutique->users()->update(['boutique_id' => null]);
            $boutique->delete();
        });

        return response()->json(['message' => 'Boutique supprimée avec succès']);
    }
}
