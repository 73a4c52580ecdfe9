<?php

namespace App\Http\Controllers\Natures;

use App\Http\Controllers\Controller;
use App\Http\Requests\Natures\NatureRequest;
use App\Models\Nature;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;
use Illuminate\Support\Str;
use Symfony\Component\HttpKernel\Exception\HttpException;

/** Every network reads the built-in natures and its own; it changes only its own. */
class NatureController extends Controller
{
    public function index(Request $request): JsonResponse
    {
        return response()->json(Nature::query()->visibleTo($request->user())->orderBy('id')->get());
    }

    public function show(Request $request, int $id): JsonResponse
    {
        return response()->json(Nature::query()->visibleTo($request->user())->findOrFail($id));
    }

    public function store(NatureRequest $request): JsonResponse
    {
        $nature = Nature::query()->create([
            'owner_id' => $request->user()->networkOwnerId(),
            'name' => $request->input('name'),
            'slug' => $this->freeSlug($request->input('name')),
            'description' => $request->input('description'),
            'is_active' => $request->boolean('is_active', true),
            'config' => $request->input('config'),
        ]);

        return response()->json(['message' => 'Nature créée avec succès', 'nature' => $nature], 201);
    }

    /** The slug never changes: boutiques' screens are chosen by it. */
    public function update(NatureRequest $request, int $id): JsonResponse
    {
        $nature = $this->ownNature($request, $id);
        $nature->update([
            'name' => $request->input('name'),
            'description' => $request->input('description'),
            'is_active' => $request->boolean('is_active', $nature->is_active),
            'config' => array_merge($nature->config ?? [], $request->input('config')),
        ]);

        return response()->json(['message' => 'Nature modifiée avec succès', 'nature' => $nature]);
    }

    public function destroy(Request $request, int $id): JsonResponse
    {
        $nature = $this->ownNature($request, $id);
        $used = $nature->boutiques()->count();
        if ($used > 0) {
            $refusal = "Cette nature est utilisée par $used boutique(s) et ne peut pas être supprimée.";

            return response()->json(['message' => $refusal, 'error' => $refusal], 422);
        }
        $nature->delete();

        return response()->json(['message' => 'Nature supprimée']);
    }

    /** A nature of the user's network: another network's is not found, a built-in one is read-only. */
    private function ownNature(Request $request, int $id): Nature
    {
        $nature = Nature::query()->visibleTo($request->user())->findOrFail($id);
        if ($nature->is_system) {
            throw new HttpException(403, 'Les natures intégrées sont communes à toutes les boutiques et ne peuvent être ni modifiées ni supprimées. Créez plutôt votre propre nature.');
        }

        return $nature;
    }

    private function freeSlug(string $name): string
    {
        $base = Str::slug($name) ?: 'nature';
        $slug = $base;
        for ($n = 2; Nature::query()->where('slug', $slug)->exists(); $n++) {
            $slug = "$base-$n";
        }

        return $slug;
    }
}
