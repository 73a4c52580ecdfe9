<?php

// Builds an offline queue of N sales from the demo boutique's catalogue, the
// way the interface stores it, and times its synchronisation.

[$script, $base, $count] = $argv + [null, 'http://127.0.0.1:8001/api', 1000];
$count = (int) $count;

function call(string $method, string $url, ?string $token, array|string|null $body = null, bool $json = true): array
{
    $curl = curl_init($url);
    $headers = ['Accept: application/json'];
    if ($token !== null) {
        $headers[] = 'Authorization: Bearer '.$token;
    }
    if ($body !== null) {
        if ($json) {
            $headers[] = 'Content-Type: application/json';
            $body = json_encode($body);
        }
        curl_setopt($curl, CURLOPT_POSTFIELDS, $body);
    }
    curl_setopt_array($curl, [
        CURLOPT_CUSTOMREQUEST => $method,
        CURLOPT_HTTPHEADER => $headers,
        CURLOPT_RETURNTRANSFER => true,
        CURLOPT_TIMEOUT => 600,
    ]);
    $reply = curl_exec($curl);
    $status = curl_getinfo($curl, CURLINFO_RESPONSE_CODE);
    curl_close($curl);
    if ($status < 200 || $status >= 300) {
        fwrite(STDERR, "$method $url : HTTP $status\n".substr((string) $reply, 0, 2000)."\n");
        exit(1);
    }

    return json_decode($reply, true);
}

$login = call('POST', "$base/login", null, ['email' => 'gestionnaire@korvel.demo', 'password' => 'demo1234']);
$token = $login['access_token'];

// Twenty articles with enough stock for every sale of both runs.
$categorie = call('POST', "$base/categories", $token, ['nom' => 'Banc d\'essai', 'description' => null]);
for ($i = 1; $i <= 20; $i++) {
    call('POST', "$base/produits", $token, [
        'nom' => "Article d'essai $i", 'categorie_id' => $categorie['categorie']['id'], 'quantite' => 1000000,
        'prix_vente' => 500 * $i, 'prix_detail' => 500 * $i, 'prix_master' => 450 * $i, 'prix_achat' => 300 * $i,
        'reference' => "BENCH-$i",
    ], false);
}
$catalogue = array_values(array_filter(
    call('GET', "$base/produits", $token),
    fn ($p) => str_starts_with((string) $p['reference'], 'BENCH-')
));

// One to four lines per sale, each carrying the whole product as listed.
mt_srand(42);
$queue = function (string $prefix) use ($count, $catalogue, $login) {
    $ventes = [];
    for ($n = 0; $n < $count; $n++) {
        $lines = [];
        $total = 0;
        foreach ((array) array_rand($catalogue, mt_rand(1, 4)) as $index) {
            $produit = $catalogue[$index];
            $prix = $produit['prix_detail'];
            $quantite = mt_rand(1, 3);
            $lines[] = ['produits' => $produit, 'prix' => $prix, 'prix_vendu' => $prix, 'remise_unitaire' => 0,
                'surplus_unitaire' => 0, 'quantite' => $quantite, 'montant' => $prix];
            $total += $prix * $quantite;
        }
        $offlineId = sprintf('%s_%d_%06d', $prefix, 1765000000000 + $n, $n);
        $ventes[] = [
            'produits' => $lines, 'montant_total' => $total, 'date' => gmdate('Y-m-d H:i:s'), 'remise' => 0, 'surplus' => 0,
            'client_nom' => $n % 3 ? 'ANONYME' : 'Client '.($n % 50), 'client_numero' => $n % 3 ? null : sprintf('70 00 %02d %02d', $n % 50, 11),
            'adresse' => null, 'type_paiement' => 'contant', 'moyen_paiement' => 'especes', 'montant_recu' => $total,
            'monnaie_rendue' => 0, 'montant_avance' => 0, 'is_proforma' => false,
            'boutique_id' => $login['boutique_id'], 'offline_id' => $offlineId, 'created_offline_at' => gmdate('Y-m-d\TH:i:s.v\Z'),
        ];
    }

    return $ventes;
};

$batch = $queue('off');
$size = strlen(json_encode(['ventes' => $batch]));

$start = microtime(true);
$reply = call('POST', "$base/ventes/sync-offline", $token, ['ventes' => $batch]);
$sync = microtime(true) - $start;

$start = microtime(true);
$replay = call('POST', "$base/ventes/sync-offline", $token, ['ventes' => $batch]);
$again = microtime(true) - $start;

$posts = [];
foreach ($queue('online') as $vente) {
    unset($vente['offline_id'], $vente['created_offline_at'], $vente['boutique_id']);
    $start = microtime(true);
    call('POST', "$base/ventes", $token, $vente);
    $posts[] = microtime(true) - $start;
}
$oneByOne = array_sum($posts);
sort($posts);
$median = 1000 * (count($posts) % 2 ? $posts[intdiv(count($posts), 2)] : ($posts[count($posts) / 2 - 1] + $posts[count($posts) / 2]) / 2);

printf("Synchronisation hors-ligne : %d ventes en une requête de %.1f Mo\n", $count, $size / 1048576);
printf("  enregistrées : %d, refusées : %d, durée : %.2f s (%.1f ms par vente)\n",
    count($reply['synced']), count($reply['errors']), $sync, 1000 * $sync / max(1, $count));
printf("  rejouée (déjà enregistrées) : %d reconnues, durée : %.2f s\n", count($replay['synced']), $again);
printf("Comparaison : les mêmes ventes postées une à une sur /ventes : %.2f s (%.1f ms par vente)\n",
    $oneByOne, 1000 * $oneByOne / max(1, $count));
printf("  POST /ventes : médiane %.1f ms\n", $median);
printf("CIBLE | Synchronisation hors-ligne de %s ventes : durée | %.2f s | 2 s | %.2f×\n",
    number_format($count, 0, ',', ' '), $sync, $sync / 2);
printf("CIBLE | POST /ventes, une vente : durée médiane | %.1f ms | 10 ms | %.2f×\n", $median, $median / 10);
