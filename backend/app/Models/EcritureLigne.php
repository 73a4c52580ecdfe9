<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;

/** One side of an entry on one account, in whole FCFA (debit or credit, the other 0). */
class EcritureLigne extends Model
{
    use BelongsToBoutique;

    public $timestamps = false;

    protected $fillable = ['ecriture_id', 'boutique_id', 'compte_id', 'libelle', 'debit', 'credit'];

    protected $casts = ['compte_id' => 'integer', 'debit' => 'integer', 'credit' => 'integer'];

    public function compte(): BelongsTo
    {
        return $this->belongsTo(Compte::class);
    }
}
