<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;

/** A repayment of a credit sale, made after the sale. */
class PaiementCredit extends Model
{
    use BelongsToBoutique;

    protected $table = 'paiements_credit';

    protected $fillable = ['boutique_id', 'vente_id', 'client_id', 'user_id', 'montant', 'date_paiement', 'mode_paiement', 'notes'];

    protected $casts = [
        'boutique_id' => 'integer',
        'vente_id' => 'integer',
        'client_id' => 'integer',
        'user_id' => 'integer',
        'montant' => 'float',
        'date_paiement' => 'date',
    ];

    public function user(): BelongsTo
    {
        return $this->belongsTo(User::class);
    }

    public function vente(): BelongsTo
    {
        return $this->belongsTo(Vente::class);
    }
}
