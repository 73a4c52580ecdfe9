<?php

namespace App\Http\Controllers\Catalogue;

use App\Http\Controllers\Controller;
use App\Http\Requests\Catalogue\CategorieRequest;
use App\Models\Categorie;
use App\Support\CurrentBoutique;
use App\Support\RecordOnce;
use Illuminate\Http\JsonResponse;

class CategorieController extends Controller
{
    public function __construct(private CurrentBoutique $current)
    {
    }

    public function index(): JsonResponse
    {
        return response()->json(Categorie::query()->ofBoutique($this->current->require())->orderBy('nom')->get());
    }

    public function show(int $id): JsonResponse
    {
        return response()->json($this->find($id));
    }

    /** A category queued offline and sent twice is created once. */
    public function store(CategorieRequest $request): JsonResponse
    {
        $boutique = $this->current->require();
        $data = ['boutique_id' => $boutique->id] + $request->validated();
        $offlineId = trim((string) ($data['offline_id'] ?? ''));
        $create = fn () => Categorie::query()->create(['offline_id' => $offlineId === '' ? null : $offlineId] + $data);
        $categorie = $offlineId === '' ? $create() : RecordOnce::run(
            fn () => Categorie::withTrashed()->ofBoutique($boutique)->where('offline_id', $offlineId)->first(),
            $create,
        );

        return response()->json(['message' => 'Catégorie créée avec succès.', 'categorie' => $categorie], 201);
    }

    public function update(CategorieRequest $request, int $id): JsonResponse
    {
        $categorie = $this->find($id);
        $categorie->fill($request->safe()->only(['nom', 'description']))->save();

        return response()->json(['message' => 'Catégorie modifiée avec succès.', 'categorie' => $categorie]);
    }

    /** Kept as deleted: the products filed under it still show its name. */
    public function destroy(int $id): JsonResponse
    {
        $this->find($id)->delete();

        return response()->json(['message' => 'Catégorie supprimée avec succès.']);
    }

    private function find(int $id): Categorie
    {
        return Categorie::query()->ofBoutique($this->current->require())->findOrFail($id);
    }
}
