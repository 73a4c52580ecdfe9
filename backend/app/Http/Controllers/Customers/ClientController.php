<?php

namespace App\Http\Controllers\Customers;

use App\Http\Controllers\Controller;
use App\Http\Requests\Customers\ClientRequest;
use App\Models\Client;
use App\Models\Vente;
use App\Services\Customers\CustomerFigures;
use App\Services\Customers\CustomerSheet;
use App\Services\Customers\LoyaltyRanking;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

/** The boutique's customers with their computed figures, the 360° sheet and the loyalty ranking. */
class ClientController extends Controller
{
    public function __construct(private CurrentBoutique $current, private CustomerFigures $figures)
    {
    }

    public function index(): JsonResponse
    {
        $boutique = $this->current->require();
        $figures = $this->figures->of($boutique);
        $clients = Client::query()->ofBoutique($boutique)->orderBy('nom')->get();

        return response()->json($clients->map(fn (Client $c) => $this->figures->present($c, $figures[$c->id] ?? null))->values());
    }

    public function show(int $id, CustomerSheet $sheet): JsonResponse
    {
        return response()->json($sheet->of($this->client($id), $this->current->require()));
    }

    public function store(ClientRequest $request): JsonResponse
    {
        $client = Client::query()->create($request->fields() + ['boutique_id' => $this->current->require()->id]);

        return response()->json(['message' => 'Nouveau client enregistré avec succès', 'client' => $this->figures->present($client, null)], 201);
    }

    public function update(ClientRequest $request, int $id): JsonResponse
    {
        $client = $this->client($id);
        $client->update($request->fields());
        $figures = $this->figures->of($this->current->require(), $client->id)[$client->id] ?? null;

        return response()->json(['message' => 'Client mis à jour avec succès', 'client' => $this->figures->present($client, $figures)]);
    }

    /** Only a customer who never bought anything and owes nothing may go; the others keep their history. */
    public function destroy(int $id): JsonResponse
    {
        $client = $this->client($id);
        if (Vente::query()->where('client_id', $client->id)->exists()) {
            abort(422, 'Impossible de supprimer ce client : il a des ventes ou une dette enregistrées.');
        }
        $client->delete();

        return response()->json(['message' => 'Client supprimé avec succès']);
    }

    public function ranking(LoyaltyRanking $ranking): JsonResponse
    {
        return response()->json($ranking->of($this->current->require()));
    }

    private function client(int $id): Client
    {
        return Client::query()->ofBoutique($this->current->require())->findOrFail($id);
    }
}
