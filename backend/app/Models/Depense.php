<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;

/** An operating charge of a boutique; cash ones leave the drawer. */
class Depense extends Model
{
    use BelongsToBoutique;

    public const TYPES = ['loyer', 'salaire', 'électricité', 'achat marchandise', 'transport', 'autres'];
    public const MODES = ['especes', 'orange_money', 'moov_money', 'wave', 'cheque', 'virement'];
    public const ESPECES = 'especes';

    protected $fillable = [
        'boutique_id', 'user_id', 'type', 'montant', 'mode_paiement', 'beneficiaire', 'reference_piece', 'description', 'date',
    ];

    protected $casts = [
        'boutique_id' => 'integer',
        'user_id' => 'integer',
        'montant' => 'float',
    ];
}
