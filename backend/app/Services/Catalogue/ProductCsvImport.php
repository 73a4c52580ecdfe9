<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use App\Models\Categorie;
use App\Models\Produit;
use App\Models\User;
use App\Rules\Amount;
use App\Rules\Number;
use App\Rules\Quantity;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use App\Support\WriteTransaction;
use Illuminate\Validation\ValidationException;

/**
 * Imports the product file: ";"-separated, UTF-8 (spreadsheets saving in
 * Windows-1252 are converted), exactly the seven known columns. A product
 * whose reference already exists in the boutique is updated and receives the
 * quantity as a replenishment (its prices change only for a sender allowed
 * to change prices); the others are created. The file goes in
 * whole or not at all, so a corrected file can simply be sent again.
 */
class ProductCsvImport
{
    public const COLUMNS = ['nom', 'reference', 'prix_achat', 'prix_vente', 'prix_master', 'quantite', 'description'];

    /** Errors listed back to the user, beyond which the rest is summarised. */
    private const MAX_REPORTED = 10;

    public function __construct(private StockService $stock, private ProductEditor $editor, private ProductUnit $units)
    {
    }

    /** @return array{crees: int, mis_a_jour: int} */
    public function import(string $content, Boutique $boutique, Categorie $categorie, User $user): array
    {
        $rows = $this->parse($content);

        return WriteTransaction::run(function () use ($rows, $boutique, $categorie, $user) {
            $counts = ['crees' => 0, 'mis_a_jour' => 0];
            $known = $this->referencesOf($boutique);
            foreach ($rows as $row) {
                $key = $row['reference'] === null ? null : mb_strtolower($row['reference']);
                $id = $key === null ? null : ($known[$key] ?? null);
                if ($id === null) {
                    $produit = $this->editor->create($boutique, $user, $row + [
                        'categorie_id' => $categorie->id,
                        'prix_detail' => $row['prix_vente'],
                    ], null);
                    if ($key !== null) {
                        $known[$key] = $produit->id;
                    }
                    $counts['crees']++;
                    continue;
                }
                $this->update(Produit::query()->findOrFail($id), $row, $boutique, $categorie, $user);
                $counts['mis_a_jour']++;
            }

            return $counts;
        });
    }

    /** @return list<array> one validated product per data line */
    public function parse(string $content): array
    {
        $content = preg_replace('/^\xEF\xBB\xBF/', '', $content);
        if (!mb_check_encoding($content, 'UTF-8')) {
            $content = mb_convert_encoding($content, 'UTF-8', 'Windows-1252');
        }
        $lines = array_values(array_filter(preg_split('/\r\n|\n|\r/', $content), fn ($l) => trim($l) !== ''));
        if ($lines === []) {
            $this->fail(['Le fichier est vide.']);
        }

        $header = array_map(fn ($name) => mb_strtolower(trim($name)), str_getcsv($lines[0], ';'));
        if ($header !== self::COLUMNS) {
            $this->fail(['En-têtes incorrects. Format attendu : '.implode(';', self::COLUMNS)]);
        }

        $rows = [];
        $errors = [];
        foreach (array_slice($lines, 1) as $index => $line) {
            $number = $index + 2;
            $fields = array_map('trim', str_getcsv($line, ';'));
            if (count($fields) !== count(self::COLUMNS)) {
                $errors[] = "Ligne $number : ".count($fields).' colonne(s) au lieu de '.count(self::COLUMNS).'.';
                continue;
            }
            $values = array_combine(self::COLUMNS, $fields);
            $row = ['nom' => $values['nom'], 'reference' => $values['reference'] === '' ? null : $values['reference'],
                'description' => $values['description'] === '' ? null : $values['description']];
            if ($row['nom'] === '') {
                $errors[] = "Ligne $number : le nom est obligatoire.";
            }
            foreach (['prix_achat' => new Amount(), 'prix_vente' => new Amount(), 'prix_master' => new Amount(), 'quantite' => Quantity::counted()] as $column => $rule) {
                $parsed = $this->number($values[$column]);
                if ($parsed === null) {
                    $errors[] = "Ligne $number : « {$values[$column]} » n'est pas un nombre valide pour $column.";
                } elseif (!$rule->passes($column, $parsed)) {
                    $errors[] = "Ligne $number : « {$values[$column]} » refusé, ".str_replace(['Le champ', ':attribute'], ['le champ', $column], $rule->message());
                }
                $row[$column] = $parsed ?? 0.0;
            }
            $rows[] = $row;
        }
        if ($errors !== []) {
            $shown = array_slice($errors, 0, self::MAX_REPORTED);
            if (count($errors) > self::MAX_REPORTED) {
                $shown[] = (count($errors) - self::MAX_REPORTED).' autre(s) erreur(s) non affichée(s).';
            }
            $this->fail($shown);
        }

        return $rows;
    }

    /**
     * The boutique's product ids by lower-cased reference, read once: one
     * query per line made a large file wait on a scan of the catalogue per line.
     *
     * @return array<string, int>
     */
    private function referencesOf(Boutique $boutique): array
    {
        $known = [];
        $rows = Produit::query()->ofBoutique($boutique)->whereNotNull('reference')->orderBy('id')->toBase()->get(['id', 'reference']);
        foreach ($rows as $row) {
            $known[mb_strtolower($row->reference)] ??= (int) $row->id;
        }

        return $known;
    }

    private function update(Produit $produit, array $row, Boutique $boutique, Categorie $categorie, User $user): void
    {
        $produit->fill([
            'nom' => $row['nom'],
            'categorie_id' => $categorie->id,
            'description' => $row['description'] ?? $produit->description,
        ]);
        // As on the product form: a file cannot change prices its sender may not change.
        if ($user->hasPermission('can_change_prices')) {
            $produit->fill([
                'prix_achat' => $row['prix_achat'],
                'prix_vente' => $row['prix_vente'],
                'prix_detail' => $row['prix_vente'],
                'prix_master' => $row['prix_master'],
            ]);
            $this->stock->stockOf($produit, $boutique)
                ->fill(['prix_achat' => $row['prix_achat'], 'prix_vente' => $row['prix_vente']])->save();
        }
        $produit->save();
        if ($row['quantite'] > 0) {
            $this->units->requireValid($produit, $boutique, $row['quantite'], 'file');
            $this->stock->move($produit, $boutique, $row['quantite'], MouvementType::AJOUT,
                new StockChange($user, 'Réapprovisionnement par import CSV'));
        }
    }

    /** Empty counts as 0; accepts "1 500", "1500,50" and "1500.50"; null when not a finite number. */
    private function number(string $text): ?float
    {
        $text = str_replace([' ', "\u{00A0}", "\u{202F}"], '', $text);

        return $text === '' ? 0.0 : Number::of(str_replace(',', '.', $text));
    }

    private function fail(array $messages): never
    {
        throw ValidationException::withMessages(['file' => $messages]);
    }
}
