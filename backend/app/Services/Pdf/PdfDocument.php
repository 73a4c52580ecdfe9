<?php

namespace App\Services\Pdf;

use App\Models\Boutique;
use App\Models\User;

/**
 * One document type of POST /pdf/generate. A type `foo_bar` is served by
 * App\Services\Pdf\Documents\FooBarDocument: adding a type is adding a class.
 */
interface PdfDocument
{
    /**
     * @param int $id the document's subject (0 when none)
     * @param array $params the request's other fields (dates, filters)
     */
    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView;
}
