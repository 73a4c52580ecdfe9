export interface Filiale {
  boutique_id: number;
  nom: string;
  is_parent?: boolean;
  adresse?: string | null;
  telephone?: string | null;
  quantite: number;
  en_stock: boolean;
  prix_vente?: number | null;
}

export interface Availability {
  produit?: { nom?: string };
  total_filiales_disponibles: number;
  total_stock_filiales: number;
  filiales: Filiale[];
}

/** The seven lines a cashier pastes into a message for the customer. */
export function availabilityCopyText(produitNom: string | null | undefined, f: Filiale): string {
  const prix =
    f.prix_vente !== null && f.prix_vente !== undefined && f.prix_vente !== ('' as unknown)
      ? `${Number(f.prix_vente).toLocaleString('fr-FR')} F`
      : 'Non précisé';
  return [
    'Disponibilité Korvel :',
    `Produit : ${produitNom || 'Article'}`,
    `Établissement : ${f.nom}`,
    `Adresse : ${f.adresse ?? ''}`,
    `Téléphone : ${f.telephone ?? ''}`,
    `Stock disponible : ${f.quantite}`,
    `Prix unitaire : ${prix}`,
  ].join('\n');
}
