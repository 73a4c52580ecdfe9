<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;

/** The cash-register closing of one day of one boutique. */
class ClotureCaisse extends Model
{
    use BelongsToBoutique;

    protected $table = 'clotures_caisse';

    protected $fillable = [
        'boutique_id', 'rapport_id', 'user_id', 'date', 'fond_de_caisse', 'ventes_especes', 'recouvrements_especes',
        'depenses_especes', 'solde_theorique', 'especes_physique', 'ecart_caisse', 'billetage', 'notes',
    ];

    protected $casts = [
        'boutique_id' => 'integer',
        'rapport_id' => 'integer',
        'user_id' => 'integer',
        'fond_de_caisse' => 'float',
        'ventes_especes' => 'float',
        'recouvrements_especes' => 'float',
        'depenses_especes' => 'float',
        'solde_theorique' => 'float',
        'especes_physique' => 'float',
        'ecart_caisse' => 'float',
        'billetage' => 'array',
    ];

    public function user(): BelongsTo
    {
        return $this->belongsTo(User::class);
    }

    public function rapport(): BelongsTo
    {
        return $this->belongsTo(RapportJournalier::class, 'rapport_id');
    }
}
