<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;

/**
 * A business event after the sale (return, cancellation, conversion, repayment, transfer)
 * with what its accounting entry needs.
 */
class Evenement extends Model
{
    use BelongsToBoutique;

    public const RETOUR = 'retour';
    public const ANNULATION = 'annulation';
    public const CONVERSION = 'conversion';
    public const VERSEMENT = 'versement';
    public const TRANSFERT = 'transfert';

    protected $fillable = [
        'boutique_id', 'type', 'vente_id', 'paiement_credit_id', 'transfert_id', 'user_id', 'date', 'montant',
        'mode_paiement', 'details',
    ];

    protected $casts = [
        'boutique_id' => 'integer',
        'vente_id' => 'integer',
        'paiement_credit_id' => 'integer',
        'transfert_id' => 'integer',
        'user_id' => 'integer',
        'date' => 'datetime',
        'montant' => 'float',
        'details' => 'array',
    ];
}
