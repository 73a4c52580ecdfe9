<?php

namespace App\Http\Controllers\Dashboard;

use App\Http\Controllers\Controller;
use App\Services\Dashboard\SalesChart;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Validation\ValidationException;

/** Sales figures of a day, a month or a year, each answered as a one-element list. */
class VentesPeriodeController extends Controller
{
    private const FIRST_YEAR = 2000;
    private const LAST_YEAR = 2100;

    public function __construct(private CurrentBoutique $current, private SalesChart $chart)
    {
    }

    public function jour(int $annee, int $mois, int $jour): JsonResponse
    {
        $this->checkDate($annee, $mois, $jour);

        return response()->json([$this->chart->day($this->current->require(), $annee, $mois, $jour)]);
    }

    public function mois(int $annee, int $mois): JsonResponse
    {
        $this->checkDate($annee, $mois, 1);

        return response()->json([$this->chart->month($this->current->require(), $annee, $mois)]);
    }

    public function annee(int $annee): JsonResponse
    {
        $this->checkDate($annee, 1, 1);

        return response()->json([$this->chart->year($this->current->require(), $annee)]);
    }

    private function checkDate(int $annee, int $mois, int $jour): void
    {
        if ($annee < self::FIRST_YEAR || $annee > self::LAST_YEAR || !checkdate($mois, $jour, $annee)) {
            throw ValidationException::withMessages(['date' => ["La date demandée n'existe pas ($jour/$mois/$annee)."]]);
        }
    }
}
