<?php

namespace App\Services\Pdf;

use Dompdf\Dompdf;
use Dompdf\Options;

/**
 * Renders a Blade view to PDF with dompdf. Debian's dompdf ships DejaVu
 * without its metrics, so the system's DejaVu TrueType files are registered
 * once, under the family name below, into a font cache kept in storage.
 * Remote resources stay disabled: documents use only local data.
 */
class PdfRenderer
{
    public const FONT_FAMILY = 'Korvel Sans';

    private const FONT_FOLDER = '/usr/share/fonts/truetype/dejavu';

    /** dompdf's variant name => weight, style, file */
    private const FONT_FILES = [
        'normal' => ['normal', 'normal', 'DejaVuSans.ttf'],
        'bold' => ['bold', 'normal', 'DejaVuSans-Bold.ttf'],
        'italic' => ['normal', 'italic', 'DejaVuSans-Oblique.ttf'],
        'bold_italic' => ['bold', 'italic', 'DejaVuSans-BoldOblique.ttf'],
    ];

    public function render(PdfView $document): string
    {
        $fontCache = storage_path('fonts');
        if (!is_dir($fontCache)) {
            mkdir($fontCache, 0775, true);
        }
        $dompdf = new Dompdf(new Options([
            'fontDir' => $fontCache,
            'fontCache' => $fontCache,
            'tempDir' => sys_get_temp_dir(),
            'chroot' => [$fontCache, self::FONT_FOLDER],
            'defaultFont' => self::FONT_FAMILY,
            'isRemoteEnabled' => false,
            'defaultPaperSize' => 'a4',
        ]));
        $this->registerFonts($dompdf);

        $dompdf->loadHtml(view($document->view, $document->data + ['fontFamily' => self::FONT_FAMILY])->render(), 'UTF-8');
        $dompdf->setPaper($document->paper, $document->orientation);
        $dompdf->render();

        return (string) $dompdf->output();
    }

    private function registerFonts(Dompdf $dompdf): void
    {
        $metrics = $dompdf->getFontMetrics();
        $registered = $metrics->getFontFamilies()[mb_strtolower(self::FONT_FAMILY)] ?? [];
        foreach (self::FONT_FILES as $variant => [$weight, $style, $file]) {
            if (isset($registered[$variant]) && is_file($registered[$variant].'.ufm')) {
                continue;
            }
            $metrics->registerFont(['family' => self::FONT_FAMILY, 'weight' => $weight, 'style' => $style], 'file://'.self::FONT_FOLDER.'/'.$file);
        }
    }
}
