<?php

namespace App\Services\Stock;

/** Movement types as the product sheet and the movement journal read them. */
final class MouvementType
{
    public const AJOUT = 'ajout';
    public const VENTE = 'vente';
    public const RETOUR = 'retour';
    public const ANNULATION = 'annulation';
    public const AJUSTEMENT = 'ajustement';
    public const TRANSFERT_SORTIE = 'transfert_sortie';
    public const TRANSFERT_ENTREE = 'transfert_entree';
}
