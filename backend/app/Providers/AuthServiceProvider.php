<?php

namespace App\Providers;

use App\Models\ApiToken;
use Illuminate\Http\Request;
use Illuminate\Support\Facades\Auth;
use Illuminate\Support\ServiceProvider;

class AuthServiceProvider extends ServiceProvider
{
    public function boot(): void
    {
        Auth::viaRequest('korvel-token', static function (Request $request) {
            $plain = $request->bearerToken();
            if ($plain === null || $plain === '') {
                return null;
            }
            $token = ApiToken::findByPlain($plain);
            if ($token === null || $token->user === null) {
                return null;
            }
            // Written at most once a minute: every request would otherwise write.
            if ($token->last_used_at === null || $token->last_used_at->lt(now()->subMinute())) {
                $token->forceFill(['last_used_at' => now()])->save();
            }
            $request->attributes->set('api_token', $token);

            return $token->user;
        });
    }
}
