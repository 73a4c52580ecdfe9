<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;

/** The IMEI or serial number of one phone sold. */
class VenteImei extends Model
{
    use BelongsToBoutique;

    protected $fillable = ['boutique_id', 'vente_id', 'produit_id', 'imei'];

    protected $casts = ['boutique_id' => 'integer', 'vente_id' => 'integer', 'produit_id' => 'integer'];
}
