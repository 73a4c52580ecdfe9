<?php

namespace App\Http\Controllers\Users;

use App\Http\Controllers\Controller;
use App\Http\Requests\Users\StaffAccountRequest;
use App\Models\User;
use App\Services\Users\StaffAccounts;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

class UserController extends Controller
{
    public function __construct(private StaffAccounts $accounts)
    {
    }

    /** Staff of the network (administrators) or of the manager's boutique. */
    public function index(Request $request): JsonResponse
    {
        $users = $request->user()->visibleUsers()->with('boutique')->orderBy('name')->get();

        return response()->json($users->map->toApiArray()->values());
    }

    /** A user record; anyone may read their own, managers those they can see. */
    public function show(Request $request, int $id): JsonResponse
    {
        $me = $request->user();
        if ($id !== $me->id && !$me->hasRole(['gestionnaire'])) {
            abort(403, "Vous n'avez pas la permission de consulter ce compte.");
        }

        return response()->json($this->visible($request, $id)->toApiArray());
    }

    public function store(StaffAccountRequest $request): JsonResponse
    {
        $user = $this->accounts->create($request->user(), $request->account());

        return response()->json(['message' => 'Utilisateur créé avec succès', 'user' => $user->fresh('boutique')->toApiArray()], 201);
    }

    public function update(StaffAccountRequest $request, int $id): JsonResponse
    {
        $user = $this->accounts->update($request->user(), $this->inNetwork($request, $id), $request->account());

        return response()->json(['message' => 'Compte et permissions mis à jour', 'user' => $user->fresh('boutique')->toApiArray()]);
    }

    public function toggleStatus(Request $request, int $id): JsonResponse
    {
        $user = $this->accounts->toggle($request->user(), $this->inNetwork($request, $id));

        return response()->json([
            'message' => $user->is_active ? 'Compte activé avec succès' : 'Compte désactivé avec succès',
            'is_active' => $user->is_active,
        ]);
    }

    public function destroy(Request $request, int $id): JsonResponse
    {
        $deleted = $this->accounts->remove($request->user(), $this->inNetwork($request, $id));

        return response()->json([
            'message' => $deleted
                ? 'Compte utilisateur supprimé avec succès'
                : 'Ce compte a des ventes ou des opérations enregistrées : il a été désactivé au lieu d\'être supprimé, pour qu\'elles gardent leur auteur.',
            'deleted' => $deleted,
        ]);
    }

    /** An account the signed-in user can see (another network's: 404). */
    private function visible(Request $request, int $id): User
    {
        return $request->user()->visibleUsers()->with('boutique')->findOrFail($id);
    }

    /** An account of the signed-in user's network (another network's: 404); the staff rules then say who may act on it. */
    private function inNetwork(Request $request, int $id): User
    {
        return $request->user()->networkUsers()->with('boutique')->findOrFail($id);
    }
}
