<?php

/*
| API routes, one block per feature. A new feature appends its own block at
| the end of this file, or puts it in routes/api/<feature>.php (loaded below,
| in name order), inside Route::middleware('shop')->group(...): the
| `shop` group checks the bearer token, the boutique named by X-Boutique-Id,
| an active account and an open boutique. Add role or permission rules with
| ->middleware('role:gestionnaire') or ->middleware('permission:can_reappro')
| (admin and admin1 pass every role list; only admin holds every permission).
*/

use App\Http\Controllers\Auth\LoginController;
use App\Http\Controllers\Backup\BackupController;
use App\Http\Controllers\Natures\NatureController;
use App\Http\Controllers\Search\GlobalSearchController;
use App\Http\Controllers\Users\AccountStatusController;
use Illuminate\Support\Facades\Route;

// Sign-in: the only route open without a token.
Route::post('login', [LoginController::class, 'login']);

// Account status: answered even for a deactivated account or a blocked boutique,
// so that the interface can tell the user why the session ends.
Route::middleware(['auth:api', 'boutique'])->group(function () {
    Route::get('user/check-status', AccountStatusController::class);
    Route::get('boutique/check-status', AccountStatusController::class);
});

// Session (staff accounts: routes/api/users.php).
Route::middleware('shop')->group(function () {
    Route::post('logout', [LoginController::class, 'logout']);
});

// Business natures (boutiques: routes/api/boutiques.php).
Route::middleware('shop')->group(function () {
    Route::get('natures', [NatureController::class, 'index']);
    Route::get('natures/{id}', [NatureController::class, 'show'])->whereNumber('id');
    Route::middleware('role:admin')->group(function () {
        Route::post('natures', [NatureController::class, 'store']);
        Route::put('natures/{id}', [NatureController::class, 'update'])->whereNumber('id');
        Route::delete('natures/{id}', [NatureController::class, 'destroy'])->whereNumber('id');
    });
});

// Database backup (administrators).
Route::middleware(['shop', 'role:admin'])->group(function () {
    Route::get('backup/stats', [BackupController::class, 'stats']);
    Route::get('backup/download', [BackupController::class, 'download']);
});

// Global search in the current boutique.
Route::middleware('shop')->group(function () {
    Route::get('global-search', GlobalSearchController::class);
});

// Feature route files.
foreach (glob(__DIR__.'/api/*.php') ?: [] as $featureRoutes) {
    require $featureRoutes;
}
