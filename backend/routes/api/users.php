<?php

use App\Http\Controllers\Users\ProfilController;
use App\Http\Controllers\Users\UserController;
use Illuminate\Support\Facades\Route;

// Staff accounts: the staff rules decide who acts on whom (App\Services\Users\StaffRules).
Route::middleware('shop')->group(function () {
    Route::get('user', [UserController::class, 'index'])->middleware('role:gestionnaire');
    Route::get('user/{id}', [UserController::class, 'show'])->whereNumber('id');
    Route::middleware('role:gestionnaire')->group(function () {
        Route::post('register', [UserController::class, 'store']);
        Route::put('user/{id}', [UserController::class, 'update'])->whereNumber('id');
        Route::post('user/{id}/toggle-status', [UserController::class, 'toggleStatus'])->whereNumber('id');
        Route::delete('user/{id}', [UserController::class, 'destroy'])->whereNumber('id');
    });

    // Everyone's own profile.
    Route::get('profil/{id}', [ProfilController::class, 'show'])->whereNumber('id');
    Route::put('profil/{id}', [ProfilController::class, 'update'])->whereNumber('id');
});
