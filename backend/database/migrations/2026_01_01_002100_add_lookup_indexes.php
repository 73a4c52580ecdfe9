<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Support\Facades\DB;

return new class extends Migration {
    // Foreign keys get no index of their own: without these, a customer's
    // debt, an invoice's lines or a product's history scan the whole table,
    // and a boutique's catalogue scans every boutique's products.
    private const INDEXES = [
        'produits_boutique_index' => 'produits (boutique_id)',
        'stocks_boutique_produit_index' => 'stocks (boutique_id, produit_id)',
        'categories_boutique_index' => 'categories (boutique_id)',
        'clients_boutique_index' => 'clients (boutique_id)',
        'ventes_client_index' => 'ventes (client_id)',
        'detail_ventes_vente_index' => 'detail_ventes (vente_id)',
        'detail_ventes_boutique_produit_index' => 'detail_ventes (boutique_id, produit_id)',
        'factures_boutique_date_index' => 'factures (boutique_id, date_facture)',
        'mouvements_stock_boutique_produit_index' => 'mouvements_stock (boutique_id, produit_id)',
    ];

    public function up(): void
    {
        foreach (self::INDEXES as $name => $columns) {
            DB::statement("CREATE INDEX IF NOT EXISTS $name ON $columns");
        }
    }

    public function down(): void
    {
        foreach (array_keys(self::INDEXES) as $name) {
            DB::statement("DROP INDEX IF EXISTS $name");
        }
    }
};
