<?php

namespace App\Providers;

use App\Support\CurrentBoutique;
use Illuminate\Support\ServiceProvider;

class AppServiceProvider extends ServiceProvider
{
    public function register(): void
    {
        $this->app->singleton(CurrentBoutique::class);
    }
}
