<?php

namespace App\Http\Controllers\Auth;

use App\Http\Controllers\Controller;
use App\Http\Middleware\EnsureAccountActive;
use App\Http\Requests\Auth\LoginRequest;
use App\Models\ApiToken;
use App\Services\Auth\Credentials;
use App\Services\Auth\LoginThrottle;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

class LoginController extends Controller
{
    private const BAD_CREDENTIALS = 'Adresse email ou mot de passe incorrect.';

    public function login(LoginRequest $request, Credentials $credentials, LoginThrottle $throttle): JsonResponse
    {
        $email = $request->input('email');
        $throttle->ensureAllowed($email, $request->ip());
        $user = $credentials->user($email, $request->input('password'));

        if ($user === null) {
            $throttle->failed($email, $request->ip());

            return response()->json(['message' => self::BAD_CREDENTIALS, 'error' => self::BAD_CREDENTIALS], 401);
        }
        $throttle->succeeded($email, $request->ip());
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
