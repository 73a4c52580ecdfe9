<?php

namespace App\Services\Pdf;

use Illuminate\Support\Str;
use Illuminate\Validation\ValidationException;

/** Finds the class serving a document type (see PdfDocument). */
class PdfDocuments
{
    public function for(string $type): PdfDocument
    {
        $class = __NAMESPACE__.'\\Documents\\'.Str::studly($type).'Document';
        if (!preg_match('/^[a-z][a-z_]*$/', $type) || !class_exists($class) || !is_subclass_of($class, PdfDocument::class)) {
            throw ValidationException::withMessages(['type' => ["Type de document inconnu : $type."]]);
        }

        return app($class);
    }
}
