<?php

namespace App\Http\Controllers\Users;

use App\Http\Controllers\Controller;
use App\Models\User;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

class UserController extends Controller
{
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
        $user = $me->visibleUsers()->with('boutique')->findOrFail($id);

        return response()->json($user->toApiArray());
    }

    /** Polled when the interface opens: account and boutique still usable, fresh permissions. */
    public function status(Request $request, CurrentBoutique $current): JsonResponse
    {
        $user = $request->user();
        $boutique = $current->get();

        return response()->json([
            'is_active' => (bool) $user->is_active,
            'boutique_active' => $boutique === null || $boutique->is_active || $user->isOwner(),
            'permissions' => $user->permissionMap(),
            'role' => $user->roleName(),
        ]);
    }
}
