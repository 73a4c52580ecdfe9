/** The eight classes of the SYSCOHADA chart shown on the profile's reference tab. */
export const CHART_CLASSES = [
  { code: 'Classe 1', title: 'Ressources Durables', description: "Capitaux propres, emprunts et dettes financières à plus d'un an." },
  { code: 'Classe 2', title: 'Actif Immobilisé', description: 'Immobilisations incorporelles, corporelles et financières.' },
  { code: 'Classe 3', title: 'Stocks', description: 'Marchandises, matières premières et produits finis en magasin.' },
  { code: 'Classe 4', title: 'Tiers', description: 'Créances clients, dettes fournisseurs, personnel et État (TVA).' },
  { code: 'Classe 5', title: 'Trésorerie', description: 'Comptes en banque, caisses, régies et instruments de monnaie électronique.' },
  { code: 'Classe 6', title: "Charges d'Exploitation", description: 'Achats de marchandises, transports, services extérieurs et salaires.' },
  { code: 'Classe 7', title: "Produits d'Exploitation", description: 'Ventes de marchandises, prestations de services et produits accessoires.' },
  { code: 'Classe 8', title: 'Comptes HAO', description: 'Charges et produits Hors Activités Ordinaires.' },
] as const;
