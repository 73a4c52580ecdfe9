<?php

namespace App\Http\Controllers\Accounting;

use App\Http\Controllers\Controller;
use App\Http\Requests\Accounting\PeriodRequest;
use App\Services\Accounting\BalanceSheet;
use App\Services\Accounting\GeneralLedger;
use App\Services\Accounting\IncomeStatement;
use App\Services\Accounting\Period;
use App\Services\Accounting\TrialBalance;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

/** The ledger and the statements of the current boutique for a period. */
class StatementController extends Controller
{
    public function grandLivre(PeriodRequest $request, CurrentBoutique $current, GeneralLedger $ledger): JsonResponse
    {
        $compteId = $request->validated()['compte_id'] ?? null;

        return response()->json($ledger->of($current->require()->id, Period::fromRequest($request->validated()),
            $compteId === null ? null : (int) $compteId));
    }

    public function balance(PeriodRequest $request, CurrentBoutique $current, TrialBalance $balance): JsonResponse
    {
        return response()->json($balance->of($current->require()->id, Period::fromRequest($request->validated())));
    }

    public function compteResultat(PeriodRequest $request, CurrentBoutique $current, IncomeStatement $income): JsonResponse
    {
        return response()->json($income->of($current->require()->id, Period::fromRequest($request->validated())));
    }

    public function bilan(PeriodRequest $request, CurrentBoutique $current, BalanceSheet $sheet): JsonResponse
    {
        return response()->json($sheet->of($current->require()->id, Period::fromRequest($request->validated())));
    }
}
