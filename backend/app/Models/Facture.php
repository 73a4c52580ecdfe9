<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;

/** The invoice of a real sale, numbered FAC-<year>-<sale id on five digits>. */
class Facture extends Model
{
    use BelongsToBoutique;

    protected $fillable = ['vente_id', 'boutique_id', 'numero', 'date_facture', 'montant_total'];

    protected $casts = [
        'vente_id' => 'integer',
        'boutique_id' => 'integer',
        'date_facture' => 'datetime',
        'montant_total' => 'float',
    ];

    public static function numberFor(Vente $vente): string
    {
        return sprintf('FAC-%s-%05d', $vente->date_vente?->format('Y') ?? now()->format('Y'), $vente->id);
    }

    public function vente(): BelongsTo
    {
        return $this->belongsTo(Vente::class);
    }
}
