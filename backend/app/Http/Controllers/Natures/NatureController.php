<?php

namespace App\Http\Controllers\Natures;

use App\Http\Controllers\Controller;
use App\Http\Requests\Natures\NatureRequest;
use App\Models\Nature;
use Illuminate\Http\JsonResponse;
use Illuminate\Support\Str;

class NatureController extends Controller
{
    public function index(): JsonResponse
    {
        return response()->json(Nature::query()->orderBy('id')->get());
    }

    public function show(int $id): JsonResponse
    {
        return response()->json(Nature::query()->findOrFail($id));
    }

    public function store(NatureRequest $request): JsonResponse
    {
        $nature = Nature::query()->create([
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
        $nature = Nature::query()->findOrFail($id);
        $nature->update([
            'name' => $request->input('name'),
            'description' => $request->input('description'),
            'is_active' => $request->boolean('is_active', $nature->is_active),
            'config' => array_merge($nature->config ?? [], $request->input('config')),
        ]);

        return response()->json(['message' => 'Nature modifiée avec succès', 'nature' => $nature]);
    }

    public function destroy(int $id): JsonResponse
    {
        $nature = Nature::query()->withCount('boutiques')->findOrFail($id);
        $refusal = match (true) {
            $nature->slug === Nature::DEFAULT_SLUG => 'La nature par défaut ne peut pas être supprimée.',
            $nature->boutiques_count > 0 => "Cette nature est utilisée par {$nature->boutiques_count} boutique(s) et ne peut pas être supprimée.",
            default => null,
        };
        if ($refusal !== null) {
            return response()->json(['message' => $refusal, 'error' => $refusal], 422);
        }
        $nature->delete();

        return response()->json(['message' => 'Nature supprimée']);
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
