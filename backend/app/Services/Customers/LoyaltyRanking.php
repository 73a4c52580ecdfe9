<?php

namespace App\Services\Customers;

use App\Models\Boutique;
use App\Models\Client;

/** The ten best buyers of the boutique, by cumulated purchases (then the oldest customer first). */
class LoyaltyRanking
{
    public const SIZE = 10;

    public function __construct(private CustomerFigures $figures)
    {
    }

    public function of(Boutique $boutique): array
    {
        $figures = array_filter($this->figures->of($boutique), fn (array $f) => $f['total_achats'] > 0);
        uksort($figures, fn (int $a, int $b) => [$figures[$b]['total_achats'], $a] <=> [$figures[$a]['total_achats'], $b]);
        $top = array_slice($figures, 0, self::SIZE, true);
        $clients = Client::query()->ofBoutique($boutique)->whereKey(array_keys($top))->get()->keyBy('id');

        $ranking = [];
        foreach ($top as $id => $f) {
            if (isset($clients[$id])) {
                $ranking[] = $this->figures->present($clients[$id], $f) + ['rank' => count($ranking) + 1];
            }
        }

        return $ranking;
    }
}
