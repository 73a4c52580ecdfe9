/** One line of an invoice as the backend sends it. */
export interface InvoiceLine {
  nomProduit: string;
  quantite: number;
  prixUnitaire: number;
  montant: number;
  prixBase?: number;
  /** Mark-up of the whole line. */
  surplus?: number;
}

/** The invoice of one sale (first element of the FACTURE reply). */
export interface InvoiceRecord {
  produitAchat?: InvoiceLine[];
  nomClient?: string | null;
  numeroClient?: string | null;
  adresseClient?: string | null;
  dateFacture?: string | null;
  montant_total?: number | null;
  montant_remis?: number | null;
  surplus?: number | null;
  montant_avance?: number | null;
  montant_restant?: number | null;
  moyen_paiement?: string | null;
  type_paiement?: string | null;
  statut?: string | null;
  montant_recu?: number | null;
  monnaie_rendue?: number | null;
  nomCaissier?: string | null;
  nomBoutique?: string | null;
  adresseBoutique?: string | null;
  telephoneBoutique?: string | null;
  couleurPrincipale?: string | null;
  couleurSecondaire?: string | null;
  logo?: string | null;
  descriptionFacture?: string | null;
  nifBoutique?: string | null;
  rccmBoutique?: string | null;
  footerFacture?: string | null;
}

const n = (v: unknown): number => {
  const x = Number(v);
  return Number.isFinite(x) ? x : 0;
};

/** The invoice with every default applied, as both layouts show it. */
export function invoiceView(r: InvoiceRecord) {
  const montantTotal = n(r.montant_total);
  const remise = n(r.montant_remis);
  const restant = n(r.montant_restant);
  const avance = n(r.montant_avance);
  // On a credit sale what the customer handed over is the down payment, whatever the till kept in
  // its paid-sale field, and no change is given.
  const credit = r.type_paiement === 'credit' || r.moyen_paiement === 'credit';
  return {
    lignes: r.produitAchat ?? [],
    nomClient: r.nomClient || '',
    numeroClient: r.numeroClient || 'Non spécifié',
    adresseClient: r.adresseClient || '',
    dateFacture: r.dateFacture || null,
    montantTotal,
    remise,
    surplus: n(r.surplus),
    avance,
    restant,
    /** Gross subtotal: net + discount. */
    brutTotal: montantTotal + remise,
    /** Part already paid when something is still owed. */
    totalRegle: montantTotal - restant,
    moyenPaiement: r.moyen_paiement || r.statut || 'especes',
    recu: credit ? avance : n(r.montant_recu),
    monnaie: credit ? 0 : n(r.monnaie_rendue),
    caissier: r.nomCaissier || 'Caissier',
    boutique: r.nomBoutique || 'Ma Boutique',
    adresseBoutique: r.adresseBoutique || '-----',
    telephoneBoutique: r.telephoneBoutique || '-----',
    couleurPrincipale: r.couleurPrincipale || '#6b3afd',
    couleurSecondaire: r.couleurSecondaire || '#d97706',
    logo: r.logo || null,
    description: r.descriptionFacture || '',
    nif: r.nifBoutique || '',
    rccm: r.rccmBoutique || '',
    footer: r.footerFacture || 'Merci de votre visite !',
  };
}

export type InvoiceView = ReturnType<typeof invoiceView>;
