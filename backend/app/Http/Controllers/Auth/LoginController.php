<?php

namespace App\Http\Controllers\Auth;

use App\Http\Controllers\Controller;
use App\Http\Middleware\EnsureAccountActive;
use App\Http\Requests\Auth\LoginRequest;
use App\Models\ApiToken;
use App\Models\User;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;
use Illuminate\Support\Facades\Hash;

class LoginController extends Controller
{
    private const BAD_CREDENTIALS = 'Adresse email ou mot de passe incorrect.';

    public function login(LoginRequest $request): JsonResponse
    {
        $email = strtolower(trim($request->input('email')));
        $user = User::query()->whereRaw('lower(email) = ?', [$email])->first();

        if ($user === null || !Hash::check($request->input('password'), $user->password)) {
            return response()->json(['message' => self::BAD_CREDENTIALS, 'error' => self::BAD_CREDENTIALS], 401);
        }
        if (!$user->is_active) {
            return response()->json([
                'message' => EnsureAccountActive::MESSAGE,
                'error' => EnsureAccountActive::MESSAGE,
            ], 403);
        }

        $token = ApiToken::issue($user, 'session');
        $permissions = $user->permissionMap();

        return response()->json([
            'access_token' => $token,
            'token_type' => 'Bearer',
            'user' => $user->toApiArray(),
            'permissions' => $permissions,
            'boutique_id' => $user->boutique_id,
        ]);
    }

    /** Revokes the token the request was made with. */
    public function logout(Request $request): JsonResponse
    {
        $request->attributes->get('api_token')?->delete();

        return response()->json(['message' => 'Vous êtes déconnecté.']);
    }
}
