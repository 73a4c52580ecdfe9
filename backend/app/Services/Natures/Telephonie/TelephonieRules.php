<?php

namespace App\Services\Natures\Telephonie;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\Vente;
use App\Models\VenteImei;
use App\Services\Natures\NatureRules;
use App\Services\Sales\SaleDraft;

/**
 * Telephony: a device's brand, model, IMEI, memory and condition in `config`;
 * a device line names one IMEI per unit sold, and an IMEI is sold once while
 * its sale stands (a cancelled sale frees it) across the owner's boutiques.
 */
class TelephonieRules extends NatureRules
{
    private const BRANDS = ['Apple', 'Samsung', 'Xiaomi', 'Oppo', 'Vivo', 'Huawei', 'Tecno', 'Infinix', 'Itel', 'Autre'];
    private const RAM = ['2GB', '3GB', '4GB', '6GB', '8GB', '12GB', '16GB'];
    private const STORAGE = ['16GB', '32GB', '64GB', '128GB', '256GB', '512GB', '1TB'];
    private const CONDITIONS = ['Neuf', 'Occasion', 'Refurbished'];

    public function configRules(?Produit $editing): array
    {
        return [
            'config.marque' => ['nullable', 'string', 'in:'.implode(',', self::BRANDS)],
            'config.modele' => ['nullable', 'string', 'max:100'],
            'config.imei' => ['nullable', 'string', 'max:64'],
            'config.ram' => ['nullable', 'string', 'in:'.implode(',', self::RAM)],
            'config.stockage' => ['nullable', 'string', 'in:'.implode(',', self::STORAGE)],
            'config.etat' => ['nullable', 'string', 'in:'.implode(',', self::CONDITIONS)],
        ];
    }

    public function configAttributes(): array
    {
        return ['config.marque' => 'marque', 'config.modele' => 'modèle', 'config.imei' => 'IMEI',
            'config.ram' => 'RAM', 'config.stockage' => 'stockage', 'config.etat' => 'état'];
    }

    public function recorded(Vente $vente, SaleDraft $draft, array $lines, Boutique $boutique): void
    {
        $seen = [];
        foreach ($lines as ['produit' => $produit, 'line' => $line, 'index' => $index]) {
            if ($line->imeis === []) {
                continue;
            }
            if (count($line->imeis) !== (int) round($line->quantite)) {
                $this->refuse("produits.$index.imeis", sprintf('Saisissez un IMEI par appareil vendu pour « %s » : %d attendu(s), %d reçu(s).',
                    $produit->nom, (int) round($line->quantite), count($line->imeis)));
            }
            foreach ($line->imeis as $n => $imei) {
                if ($imei === '') {
                    $this->refuse("produits.$index.imeis.$n", sprintf('Veuillez renseigner tous les IMEIs pour %s', $produit->nom));
                }
                if (isset($seen[$imei])) {
                    $this->refuse("produits.$index.imeis.$n", sprintf('L\'IMEI %s est saisi deux fois dans cette vente.', $imei));
                }
                $seen[$imei] = true;
            }
        }
        if ($seen === [] || $draft->isProforma) {
            return;
        }
        $sold = $this->alreadySold(array_keys($seen), $boutique);
        if ($sold !== null) {
            $this->refuse('imeis', sprintf('L\'IMEI %s a déjà été vendu (vente #%d).', $sold->imei, $sold->vente_id));
        }
        foreach ($lines as ['produit' => $produit, 'line' => $line]) {
            foreach ($line->imeis as $imei) {
                VenteImei::query()->create(['boutique_id' => $boutique->id, 'vente_id' => $vente->id, 'produit_id' => $produit->id, 'imei' => $imei]);
            }
        }
    }

    /** The first of these IMEIs already on a standing sale of the owner's boutiques. */
    private function alreadySold(array $imeis, Boutique $boutique): ?VenteImei
    {
        return VenteImei::query()
            ->whereIn('imei', array_map('strval', $imeis))
            ->whereIn('vente_id', Vente::query()->effective()->select('id'))
            ->whereIn('boutique_id', Boutique::query()->where('owner_id', $boutique->owner_id)->select('id'))
            ->orderBy('id')
            ->first();
    }
}
