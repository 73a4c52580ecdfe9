<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\HasOne;

/** The figures of one day of one boutique; frozen once its cash register is closed. */
class RapportJournalier extends Model
{
    use BelongsToBoutique;

    public const CLOTURE = 'cloture';
    public const OUVERT = 'ouvert';

    /** The day's figures, as DayFigures computes them. */
    public const FIGURES = [
        'total_ventes', 'ventes_especes', 'orange_money', 'moov_money', 'wave', 'carte_bancaire', 'ventes_credit',
        'recouvrements_especes', 'total_depenses', 'depenses_especes', 'benefice_net', 'nombre_ventes', 'nombre_depenses',
    ];

    protected $table = 'rapports_journaliers';

    protected $fillable = [
        'boutique_id', 'date', ...self::FIGURES, 'statut_cloture', 'total_especes_physique', 'ecart_caisse', 'sent_at',
    ];

    protected $casts = [
        'boutique_id' => 'integer',
        'total_ventes' => 'float',
        'ventes_especes' => 'float',
        'orange_money' => 'float',
        'moov_money' => 'float',
        'wave' => 'float',
        'carte_bancaire' => 'float',
        'ventes_credit' => 'float',
        'recouvrements_especes' => 'float',
        'total_depenses' => 'float',
        'depenses_especes' => 'float',
        'benefice_net' => 'float',
        'nombre_ventes' => 'integer',
        'nombre_depenses' => 'integer',
        'total_especes_physique' => 'float',
        'ecart_caisse' => 'float',
        'sent_at' => 'datetime',
    ];

    public function cloture(): HasOne
    {
        return $this->hasOne(ClotureCaisse::class, 'rapport_id');
    }

    public function isClosed(): bool
    {
        return $this->statut_cloture === self::CLOTURE;
    }
}
