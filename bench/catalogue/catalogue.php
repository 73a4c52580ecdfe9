<?php

// Seeds N products with their stock rows in the demo manager's boutique
// (straight SQL into the data area's database: one transaction), then loads
// GET /produits as a browser does and reports its median duration and the
// bytes on the wire.

[$script, $base, $database, $count] = $argv + [null, 'http://127.0.0.1:8001/api', null, 10000];
$count = (int) $count;
const RUNS = 9;
const TARGET_MS = 150;
const TARGET_BYTES = 1000000;

/** @return array{status: int, headers: array<string, string>, body: string, wire: int, seconds: float} */
function fetch(string $method, string $url, array $headers, ?string $body = null): array
{
    $curl = curl_init($url);
    $received = [];
    curl_setopt_array($curl, [
        CURLOPT_CUSTOMREQUEST => $method,
        CURLOPT_HTTPHEADER => $headers,
        CURLOPT_RETURNTRANSFER => true,
        CURLOPT_TIMEOUT => 120,
        // No CURLOPT_ENCODING: the body stays as it came over the wire.
        CURLOPT_HEADERFUNCTION => function ($curl, string $line) use (&$received) {
            if (str_contains($line, ':')) {
                [$name, $value] = explode(':', $line, 2);
                $received[strtolower(trim($name))] = trim($value);
            }

            return strlen($line);
        },
    ]);
    if ($body !== null) {
        curl_setopt($curl, CURLOPT_POSTFIELDS, $body);
    }
    $start = microtime(true);
    $reply = (string) curl_exec($curl);
    $seconds = microtime(true) - $start;
    $status = curl_getinfo($curl, CURLINFO_RESPONSE_CODE);
    $wire = curl_getinfo($curl, CURLINFO_HEADER_SIZE) + strlen($reply);
    curl_close($curl);
    if ($status < 200 || $status >= 300) {
        fwrite(STDERR, "$method $url : HTTP $status\n".substr($reply, 0, 2000)."\n");
        exit(1);
    }

    return ['status' => $status, 'headers' => $received, 'body' => $reply, 'wire' => $wire, 'seconds' => $seconds];
}

function decoded(array $reply): array
{
    $body = match ($reply['headers']['content-encoding'] ?? 'identity') {
        'identity' => $reply['body'],
        'gzip' => gzdecode($reply['body']),
        'deflate' => gzuncompress($reply['body']),
        default => false,
    };
    if ($body === false) {
        fwrite(STDERR, 'Réponse illisible (Content-Encoding : '.($reply['headers']['content-encoding'] ?? '').")\n");
        exit(1);
    }

    return json_decode($body, true, 512, JSON_THROW_ON_ERROR);
}

function median(array $values): float
{
    sort($values);
    $middle = intdiv(count($values), 2);

    return count($values) % 2 ? $values[$middle] : ($values[$middle - 1] + $values[$middle]) / 2;
}

function cible(string $mesure, string $valeur, float $mesuree, string $cible, float $visee): void
{
    printf("CIBLE | %s | %s | %s | %.2f×\n", $mesure, $valeur, $cible, $mesuree / $visee);
}

$json = ['Accept: application/json', 'Content-Type: application/json'];
$login = decoded(fetch('POST', "$base/login", $json, json_encode(['email' => 'gestionnaire@korvel.demo', 'password' => 'demo1234'])));
$boutique = (int) $login['boutique_id'];

if (!is_file($database)) {
    fwrite(STDERR, "Base du banc d'essai introuvable : $database\n");
    exit(1);
}
$pdo = new PDO('sqlite:'.$database, null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$pdo->exec('PRAGMA busy_timeout = 10000');
$pdo->beginTransaction();
$now = gmdate('Y-m-d H:i:s');
$pdo->prepare('INSERT INTO categories (boutique_id, nom, description, created_at, updated_at) VALUES (?, ?, NULL, ?, ?)')
    ->execute([$boutique, 'Banc d\'essai catalogue', $now, $now]);
$categorie = (int) $pdo->lastInsertId();
$produit = $pdo->prepare('INSERT INTO produits (boutique_id, categorie_id, nom, reference, code_barre, description,
    prix_vente, prix_detail, prix_master, prix_achat, quantite, created_at, updated_at)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)');
$stock = $pdo->prepare('INSERT INTO stocks (produit_id, boutique_id, quantite, prix_vente, prix_achat, created_at, updated_at)
    VALUES (?, ?, ?, ?, ?, ?, ?)');
mt_srand(7);
for ($i = 1; $i <= $count; $i++) {
    $prix = 25 * mt_rand(4, 4000);
    $quantite = mt_rand(0, 500);
    $produit->execute([$boutique, $categorie, sprintf('Article de rayon %05d', $i), sprintf('CAT-%05d', $i),
        sprintf('6%011d', $i), $i % 4 ? null : 'Conditionnement standard, à conserver au sec',
        $prix, $prix, round($prix * 0.9), round($prix * 0.7), $quantite, $now, $now]);
    $stock->execute([(int) $pdo->lastInsertId(), $boutique, $quantite, $prix, round($prix * 0.7), $now, $now]);
}
$pdo->commit();
$pdo = null;

// What Chromium and WebKitGTK send.
$browser = ['Accept: application/json, text/plain, */*', 'Accept-Encoding: gzip, deflate, br, zstd',
    'Authorization: Bearer '.$login['access_token']];
$first = fetch('GET', "$base/produits", $browser);
$listed = count(decoded($first));
if ($listed < $count) {
    fwrite(STDERR, "GET /produits ne liste que $listed produits sur au moins $count.\n");
    exit(1);
}
$durations = [];
for ($run = 0; $run < RUNS; $run++) {
    $durations[] = 1000 * fetch('GET', "$base/produits", $browser)['seconds'];
}
$ms = median($durations);
$plain = strlen(fetch('GET', "$base/produits", ['Accept: application/json', 'Authorization: Bearer '.$login['access_token']])['body']);

printf("GET /produits : %d produits listés\n", $listed);
printf("  durée médiane de %d chargements : %.0f ms (min %.0f, max %.0f)\n", RUNS, $ms, min($durations), max($durations));
printf("  sur le fil : %.2f Mo (Content-Encoding : %s), sans compression : %.2f Mo\n",
    $first['wire'] / 1e6, $first['headers']['content-encoding'] ?? 'aucun', $plain / 1e6);
cible(sprintf('GET /produits, %s articles : durée', number_format($count, 0, ',', ' ')), sprintf('%.0f ms', $ms), $ms,
    TARGET_MS.' ms', TARGET_MS);
cible(sprintf('GET /produits, %s articles : octets sur le fil', number_format($count, 0, ',', ' ')),
    sprintf('%.2f Mo', $first['wire'] / 1e6), $first['wire'], '1 Mo', TARGET_BYTES);
