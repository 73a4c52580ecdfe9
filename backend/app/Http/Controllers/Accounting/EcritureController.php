<?php

namespace App\Http\Controllers\Accounting;

use App\Http\Controllers\Controller;
use App\Http\Requests\Accounting\EcritureRequest;
use App\Http\Requests\Accounting\PeriodRequest;
use App\Models\Journal;
use App\Services\Accounting\EntryList;
use App\Services\Accounting\ManualEntry;
use App\Services\Accounting\Period;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class EcritureController extends Controller
{
    public function journaux(): JsonResponse
    {
        return response()->json(Journal::query()->orderBy('code')->get());
    }

    public function index(PeriodRequest $request, CurrentBoutique $current, EntryList $entries): JsonResponse
    {
        $params = $request->validated();

        return response()->json($entries->page($current->require()->id, Period::fromRequest($params),
            isset($params['journal_id']) ? (int) $params['journal_id'] : null, $params['search'] ?? null, (int) ($params['page'] ?? 1)));
    }

    public function store(EcritureRequest $request, CurrentBoutique $current, ManualEntry $entries): JsonResponse
    {
        $ecriture = $entries->record($current->require()->id, $request->validated(), $request->user());

        return response()->json(['message' => 'Écriture comptable enregistrée avec succès.', 'data' => $ecriture], 201);
    }
}
