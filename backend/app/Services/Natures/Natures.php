<?php

namespace App\Services\Natures;

use App\Models\Boutique;
use Illuminate\Support\Str;

/** Finds the rules class of a boutique's nature: `<Slug>\<Slug>Rules`, or the defaults. */
class Natures
{
    public function for(?string $slug): NatureRules
    {
        if ($slug !== null && preg_match('/^[a-z][a-z_]*$/', $slug)) {
            $studly = Str::studly($slug);
            $class = __NAMESPACE__."\\$studly\\{$studly}Rules";
            if (class_exists($class) && is_subclass_of($class, NatureRules::class)) {
                return app($class);
            }
        }

        return app(NatureRules::class);
    }

    public function of(Boutique $boutique): NatureRules
    {
        return $this->for($boutique->nature?->slug);
    }
}
