<?php

namespace App\Services\Catalogue;

use Illuminate\Http\UploadedFile;
use Illuminate\Support\Str;

/**
 * Product pictures live under the storage root (the user's data area), never
 * in the installation; the API serves them back by file name. Names are
 * generated here, so a stored name can never point outside the folder.
 */
class ProductImageStore
{
    private const FOLDER = 'produits';

    /** File names this store generates (and the only ones it serves). */
    public const NAME_PATTERN = '[A-Za-z0-9-]+\.(?:jpg|jpeg|png|webp|gif)';

    private ?string $base = null;

    public function store(UploadedFile $file): string
    {
        $name = Str::uuid()->toString().'.'.($file->guessExtension() ?: 'jpg');
        $file->move($this->folder(), $name);

        return self::FOLDER.'/'.$name;
    }

    public function delete(?string $stored): void
    {
        $path = $this->pathOf($stored);
        if ($path !== null && is_file($path)) {
            @unlink($path);
        }
    }

    /** The address of a picture stored here; any other value (an address, "default.png") passes through. */
    public function url(?string $stored): ?string
    {
        if ($stored === null || $stored === '') {
            return null;
        }

        // The base address is resolved once: a catalogue lists thousands of pictures.
        return str_starts_with($stored, self::FOLDER.'/') ? ($this->base ??= url('api/produits/images')).'/'.basename($stored) : $stored;
    }

    /** Full path of a served file name, or null when it is not one of ours. */
    public function pathFor(string $name): ?string
    {
        if (!preg_match('#^'.self::NAME_PATTERN.'$#', $name)) {
            return null;
        }
        $path = $this->folder().'/'.$name;

        return is_file($path) ? $path : null;
    }

    private function pathOf(?string $stored): ?string
    {
        if ($stored === null || !str_starts_with($stored, self::FOLDER.'/')) {
            return null;
        }

        return $this->pathFor(substr($stored, strlen(self::FOLDER) + 1));
    }

    private function folder(): string
    {
        return storage_path('app/'.self::FOLDER);
    }
}
