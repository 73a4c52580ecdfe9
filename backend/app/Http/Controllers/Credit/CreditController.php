<?php

namespace App\Http\Controllers\Credit;

use App\Http\Controllers\Controller;
use App\Models\MouvementStock;
use App\Models\Vente;
use App\Services\Sales\SaleRecord;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

/** Credit sales still owed, and the dossier of any sale (credit, paid or proforma). */
class CreditController extends Controller
{
    public function __construct(private SaleRecord $records, private CurrentBoutique $current)
    {
    }

    public function index(): JsonResponse
    {
        return response()->json($this->records->list(
            Vente::query()->ofBoutique($this->current->require())->outstanding()->where('type_paiement', 'credit')
        ));
    }

    public function statement(int $id): JsonResponse
    {
        return response()->json($this->records->dossier($this->sale($id)));
    }

    /** The stock movements of the sale: its exits, returns and cancellation. */
    public function history(int $id): JsonResponse
    {
        $vente = $this->sale($id);

        return response()->json(MouvementStock::query()->ofBoutique($vente->boutique_id)->where('vente_id', $vente->id)
            ->with(['produit:id,nom', 'user:id,name'])->orderByDesc('date')->orderByDesc('id')->get()
            ->map(fn (MouvementStock $m) => [
                'id' => $m->id,
                'date' => $m->date?->toIso8601String(),
                'created_at' => $m->created_at?->toIso8601String(),
                'type' => $m->type,
                'sens' => $m->quantite < 0 ? 'sortie' : 'entree',
                'produit' => $m->produit ? ['nom' => $m->produit->nom] : null,
                'description' => $m->description,
                'user' => $m->user ? ['name' => $m->user->name] : null,
                'quantite' => abs($m->quantite),
            ]));
    }

    private function sale(int $id): Vente
    {
        return Vente::query()->ofBoutique($this->current->require())->findOrFail($id);
    }
}
