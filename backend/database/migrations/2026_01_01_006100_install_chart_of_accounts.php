<?php

use App\Services\Accounting\ChartOfAccounts;
use Illuminate\Database\Migrations\Migration;

// The standard accounts and the journals every posting needs; adds only what is missing.
return new class extends Migration {
    public function up(): void
    {
        ChartOfAccounts::install();
    }

    public function down(): void
    {
    }
};
