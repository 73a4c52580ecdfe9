<?php

namespace App\Services\Pdf;

/** A document ready to render: its Blade view, the view's data, the paper and the download name. */
final class PdfView
{
    public function __construct(
        public string $view,
        public array $data,
        public string $fileName,
        public string $paper = 'a4',
        public string $orientation = 'portrait',
    ) {
    }
}
