<?php

namespace App\Http\Controllers\Catalogue;

use App\Http\Controllers\Controller;
use App\Services\Catalogue\ProductImageStore;
use Symfony\Component\HttpFoundation\BinaryFileResponse;

/**
 * Product pictures, open without a token: the interface shows them in image
 * tags, which send no Authorization header. Names are unguessable.
 */
class ProduitImageController extends Controller
{
    public function show(string $file, ProductImageStore $images): BinaryFileResponse
    {
        $path = $images->pathFor($file);
        abort_if($path === null, 404, 'Image introuvable.');

        return response()->file($path, [
            'Cache-Control' => 'public, max-age=31536000, immutable',
            'X-Content-Type-Options' => 'nosniff',
        ]);
    }
}
