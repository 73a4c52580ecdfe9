<?php

namespace App\Http\Controllers\Users;

use App\Http\Controllers\Controller;
use App\Http\Requests\Users\ProfilRequest;
use App\Models\User;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;
use Illuminate\Support\Facades\Hash;

/** The signed-in user's own account: the id in the address must be theirs, whatever is sent. */
class ProfilController extends Controller
{
    public function show(Request $request, int $id): JsonResponse
    {
        return response()->json($this->reply($this->me($request, $id)));
    }

    public function update(ProfilRequest $request, int $id): JsonResponse
    {
        $me = $this->me($request, $id);
        $fields = $request->validated();
        $me->email = $fields['email'];
        if (isset($fields['nom']) && trim($fields['nom']) !== '') {
            $me->name = $fields['nom'];
        }
        if (!empty($fields['password'])) {
            $me->password = Hash::make($fields['password']);
        }
        $me->save();

        return response()->json(['message' => 'Profil mis à jour avec succès', 'user' => $this->reply($me)]);
    }

    private function me(Request $request, int $id): User
    {
        $me = $request->user();
        if ($id !== $me->id) {
            abort(403, 'Vous ne pouvez consulter ou modifier que votre propre profil.');
        }

        return $me;
    }

    private function reply(User $user): array
    {
        return ['id' => $user->id, 'name' => $user->name, 'email' => $user->email, 'role' => $user->roleName()];
    }
}
