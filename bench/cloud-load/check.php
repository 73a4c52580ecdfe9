<?php

// After the load, against the database of the current environment:
//   php check.php <results.json>   (written by load.mjs)
// - every stock line equals the sum of its movements;
// - every sale the server accepted is recorded once, with its lines, and none
//   the cashiers never saw accepted appears but those whose reply was lost;
// - each product's stock is its initial quantity less what was sold.
// Prints one line per check and exits 1 when one fails.

require __DIR__.'/../../backend/bootstrap/autoload.php';
$app = require __DIR__.'/../../backend/bootstrap/app.php';
$app->make(Illuminate\Contracts\Console\Kernel::class)->bootstrap();

use Illuminate\Support\Facades\DB;

$results = json_decode((string) file_get_contents($argv[1] ?? ''), true);
if (!is_array($results)) {
    fwrite(STDERR, "Usage : php check.php <résultats.json>\n");
    exit(2);
}
$boutiques = array_map('intval', $results['boutiques']);
$failures = 0;
$report = function (bool $ok, string $text) use (&$failures): void {
    echo ($ok ? '  OK    ' : '  ÉCHEC ').$text."\n";
    $failures += $ok ? 0 : 1;
};

$drift = DB::table('stocks')->whereIn('stocks.boutique_id', $boutiques)
    ->select('stocks.boutique_id', 'stocks.produit_id', 'stocks.quantite')
    ->selectSub(fn ($q) => $q->from('mouvements_stock')->selectRaw('COALESCE(SUM(quantite), 0)')
        ->whereColumn('mouvements_stock.produit_id', 'stocks.produit_id')
        ->whereColumn('mouvements_stock.boutique_id', 'stocks.boutique_id'), 'mouvements')
    ->get()->filter(fn ($row) => abs((float) $row->quantite - (float) $row->mouvements) > 0.0005);
$report($drift->isEmpty(), 'stock = somme des mouvements dans les '.count($boutiques).' boutiques'
    .($drift->isEmpty() ? '' : ' ('.$drift->count().' lignes en écart)'));

$recorded = DB::table('ventes')->whereIn('boutique_id', $boutiques)->where('offline_id', 'like', 'charge-%')
    ->select('offline_id', DB::raw('COUNT(*) AS n'))->groupBy('offline_id')->pluck('n', 'offline_id')->all();
$lines = DB::table('detail_ventes')->join('ventes', 'ventes.id', '=', 'detail_ventes.vente_id')
    ->whereIn('ventes.boutique_id', $boutiques)->where('ventes.offline_id', 'like', 'charge-%')
    ->select('ventes.offline_id', DB::raw('COUNT(*) AS n'))->groupBy('ventes.offline_id')->pluck('n', 'offline_id')->all();

$accepted = $results['accepted'];
$lost = array_diff_key($accepted, $recorded);
$doubled = array_filter($recorded, fn ($n) => (int) $n !== 1);
$wrongLines = array_filter(array_keys($accepted), fn ($id) => isset($lines[$id]) && (int) $lines[$id] !== count($accepted[$id]));
$unanswered = array_flip($results['unanswered']);
$unexpected = array_diff_key($recorded, $accepted, $unanswered);
$report($lost === [], count($accepted).' ventes acceptées, toutes enregistrées'.($lost === [] ? '' : ' ('.count($lost).' perdues)'));
$report($doubled === [] && $wrongLines === [], 'aucune vente ni ligne en double'
    .($doubled === [] && $wrongLines === [] ? '' : ' ('.count($doubled).' ventes, '.count($wrongLines).' lignes)'));
$report($unexpected === [], 'aucune vente enregistrée sans avoir été envoyée'.($unexpected === [] ? '' : ' ('.count($unexpected).')'));

// Sold quantities per product: accepted sales, and unanswered ones the server kept.
$sold = [];
foreach ($accepted + array_intersect_key($results['sent'], $recorded, $unanswered) as $saleLines) {
    foreach ($saleLines as [$produit, $quantite]) {
        $sold[$produit] = ($sold[$produit] ?? 0) + $quantite;
    }
}
$stocks = DB::table('stocks')->whereIn('boutique_id', $boutiques)->pluck('quantite', 'produit_id')->all();
$off = array_filter($results['initial'], fn ($initial, $produit) => abs($initial - ($sold[$produit] ?? 0) - (float) ($stocks[$produit] ?? NAN)) > 0.0005, ARRAY_FILTER_USE_BOTH);
$report($off === [], 'stock final = stock initial − quantités vendues, pour '.count($results['initial']).' articles'
    .($off === [] ? '' : ' ('.count($off).' en écart)'));

exit($failures === 0 ? 0 : 1);
