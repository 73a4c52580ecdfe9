<?php

// Catalogue: products, their pictures, bin, CSV import, categories, top sales; stock valuation and adjustment.

use App\Http\Controllers\Catalogue\CategorieController;
use App\Http\Controllers\Catalogue\ProduitController;
use App\Http\Controllers\Catalogue\ProduitCorbeilleController;
use App\Http\Controllers\Catalogue\ProduitDisponibiliteController;
use App\Http\Controllers\Catalogue\ProduitImageController;
use App\Http\Controllers\Catalogue\ProduitImportController;
use App\Http\Controllers\Catalogue\TopVenteController;
use App\Http\Controllers\Stock\StockController;
use App\Services\Catalogue\ProductImageStore;
use Illuminate\Support\Facades\Route;

// Pictures are loaded by image tags, which carry no token.
Route::get('produits/images/{file}', [ProduitImageController::class, 'show'])
    ->where('file', ProductImageStore::NAME_PATTERN);

Route::middleware('shop')->group(function () {
    Route::get('produits', [ProduitController::class, 'index']);
    Route::get('produits/editProd/{id}', [ProduitController::class, 'show'])->whereNumber('id');
    Route::get('produits/{id}', [ProduitController::class, 'show'])->whereNumber('id');
    Route::get('produits/{id}/disponibilites-filiales', [ProduitDisponibiliteController::class, 'show'])->whereNumber('id');
    Route::get('categories', [CategorieController::class, 'index']);
    Route::get('categories/{id}', [CategorieController::class, 'show'])->whereNumber('id');
    Route::get('topvente/{limit?}', [TopVenteController::class, 'index'])->whereNumber('limit');

    Route::middleware('role:gestionnaire')->group(function () {
        Route::post('produits', [ProduitController::class, 'store']);
        Route::post('produits/import-csv', [ProduitImportController::class, 'store']);
        Route::post('produits/{id}', [ProduitController::class, 'update'])->whereNumber('id');
        Route::put('produits/{id}', [ProduitController::class, 'update'])->whereNumber('id');
        Route::delete('produits/{id}', [ProduitController::class, 'destroy'])->whereNumber('id');
        Route::get('produits/trashed', [ProduitCorbeilleController::class, 'index']);
        Route::post('produits/{id}/restore', [ProduitCorbeilleController::class, 'restore'])->whereNumber('id');

        Route::post('categories', [CategorieController::class, 'store']);
        Route::put('categories/{id}', [CategorieController::class, 'update'])->whereNumber('id');
        Route::delete('categories/{id}', [CategorieController::class, 'destroy'])->whereNumber('id');

        Route::post('stocks/adjustment', [StockController::class, 'adjust']);
    });
    Route::get('stocks/valuation', [StockController::class, 'valuation'])->middleware('role:gestionnaire,comptable');
});
