<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;
use Illuminate\Database\Eloquent\Relations\HasMany;

/** An accounting entry: a voucher of balanced lines, derived from a business event or typed by hand. */
class Ecriture extends Model
{
    use BelongsToBoutique;

    protected $fillable = ['boutique_id', 'journal_id', 'user_id', 'numero_piece', 'date_ecriture', 'libelle', 'source_type', 'source_id'];

    protected $casts = ['boutique_id' => 'integer', 'journal_id' => 'integer', 'source_id' => 'integer', 'date_ecriture' => 'date:Y-m-d'];

    public function journal(): BelongsTo
    {
        return $this->belongsTo(Journal::class);
    }

    public function lignes(): HasMany
    {
        return $this->hasMany(EcritureLigne::class)->orderBy('id');
    }
}
