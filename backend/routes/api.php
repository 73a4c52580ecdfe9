<?php

/*
| API routes, one block per feature. A new feature appends its own block at
| the end of this file inside Route::middleware('shop')->group(...): the
| `shop` group checks the bearer token, the boutique named by X-Boutique-Id,
| an active account and an open boutique. Add role or permission rules with
| ->middleware('role:gestionnaire') or ->middleware('permission:can_reappro')
| (admin and admin1 pass every role list; only admin holds every permission).
*/

use App\Http\Controllers\Auth\LoginController;
use App\Http\Controllers\Users\UserController;
use Illuminate\Support\Facades\Route;

// Sign-in: the only route open without a token.
Route::post('login', [LoginController::class, 'login']);

// Account status: answered even for a deactivated account or a blocked boutique,
// so that the interface can tell the user why the session ends.
Route::middleware(['auth:api', 'boutique'])->get('user/check-status', [UserController::class, 'status']);

// Session and accounts.
Route::middleware('shop')->group(function () {
    Route::post('logout', [LoginController::class, 'logout']);
    Route::get('user', [UserController::class, 'index'])->middleware('role:gestionnaire');
    Route::get('user/{id}', [UserController::class, 'show'])->whereNumber('id');
});
