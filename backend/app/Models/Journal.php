<?php

namespace App\Models;

use Illuminate\Database\Eloquent\Model;

/** An auxiliary journal (VT, TR, AC, ST, OD). */
class Journal extends Model
{
    protected $table = 'journaux';

    protected $fillable = ['code', 'libelle'];

    protected $hidden = ['created_at', 'updated_at'];
}
