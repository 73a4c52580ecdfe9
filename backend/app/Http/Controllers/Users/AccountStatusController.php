<?php

namespace App\Http\Controllers\Users;

use App\Http\Controllers\Controller;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

/** Polled when the interface opens: account and boutique still usable, fresh permissions. */
class AccountStatusController extends Controller
{
    public function __invoke(Request $request, CurrentBoutique $current): JsonResponse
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
