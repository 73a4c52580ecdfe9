<?php

namespace App\Http\Controllers\Expenses;

use App\Http\Controllers\Controller;
use App\Http\Requests\Expenses\ExpenseRequest;
use App\Models\Depense;
use App\Services\Expenses\ExpenseBook;
use App\Services\Expenses\ExpenseDashboard;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

/** The current boutique's expenses; an id of another boutique is not found. */
class ExpenseController extends Controller
{
    private const PER_PAGE = 15;

    public function __construct(private CurrentBoutique $current, private ExpenseBook $book)
    {
    }

    public function index(): JsonResponse
    {
        return response()->json(Depense::query()->ofBoutique($this->current->require())
            ->orderByDesc('date')->orderByDesc('id')->paginate(self::PER_PAGE));
    }

    public function show(int $id): JsonResponse
    {
        return response()->json($this->find($id));
    }

    public function store(ExpenseRequest $request): JsonResponse
    {
        $depense = $this->book->create($this->current->require(), $request->user(), $request->expense());

        return response()->json(['message' => 'Dépense enregistrée.', 'data' => $depense], 201);
    }

    public function update(ExpenseRequest $request, int $id): JsonResponse
    {
        $depense = $this->book->update($this->find($id), $request->expense());

        return response()->json(['message' => 'Dépense mise à jour.', 'data' => $depense]);
    }

    public function destroy(int $id): JsonResponse
    {
        $this->book->delete($this->find($id));

        return response()->json(['message' => 'Dépense supprimée.']);
    }

    public function dashboard(Request $request, ExpenseDashboard $dashboard): JsonResponse
    {
        $year = $request->validate(['year' => ['nullable', 'integer', 'between:2000,2100']])['year'] ?? now()->year;

        return response()->json($dashboard->of($this->current->require(), (int) $year));
    }

    private function find(int $id): Depense
    {
        return Depense::query()->ofBoutique($this->current->require())->findOrFail($id);
    }
}
