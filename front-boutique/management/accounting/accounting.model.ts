/** Records of the books as the backend sends them (amounts in whole FCFA). */

export type AccountType = 'actif' | 'passif' | 'charge' | 'produit';
export type NormalSide = 'debit' | 'credit';

export interface Compte {
  id: number;
  numero: string;
  libelle: string;
  classe: number;
  type: AccountType;
  sens_normal: NormalSide;
  is_system: boolean;
}

export interface NewCompte {
  numero: string;
  libelle: string;
  classe: number;
  type: AccountType;
  sens_normal: NormalSide;
}

export interface Journal {
  id: number;
  code: string;
  libelle: string;
}

export interface EcritureLigne {
  compte: { id?: number; numero: string; libelle: string };
  libelle: string;
  debit: number;
  credit: number;
}

export interface Ecriture {
  id: number;
  numero_piece: string;
  libelle: string;
  date_ecriture: string;
  journal: { id?: number; code: string; libelle?: string };
  source_type: string | null;
  lignes: EcritureLigne[];
}

/** The journal reply: a plain list or a page of it. */
export type EcritureReply = Ecriture[] | { data: Ecriture[]; current_page?: number; last_page?: number };

export interface NewEcritureLine {
  compte_id: number;
  debit: number;
  credit: number;
  libelle: string;
}

export interface NewEcriture {
  journal_code: string;
  date_ecriture: string;
  libelle: string;
  lignes: NewEcritureLine[];
}

export interface LedgerAccount {
  compte: { id: number; numero: string; libelle: string };
  total_debit: number;
  total_credit: number;
  solde_final: number;
  mouvements: {
    date: string;
    numero_piece: string;
    journal: string;
    libelle: string;
    debit: number;
    credit: number;
    solde_progressif: number;
  }[];
}

export interface TrialBalance {
  comptes: {
    numero: string;
    libelle: string;
    total_debit: number;
    total_credit: number;
    solde_debiteur: number;
    solde_crediteur: number;
  }[];
  totaux: {
    total_debit: number;
    total_credit: number;
    total_solde_debiteur: number;
    total_solde_crediteur: number;
    is_equilibree: boolean;
  };
}

export interface StatementLine {
  numero: string;
  libelle: string;
  montant: number;
}

export interface IncomeStatement {
  total_produits: number;
  total_charges: number;
  resultat_net: number;
  statut_resultat: string;
  charges: StatementLine[];
  produits: StatementLine[];
}

export interface SheetLine {
  numero: string;
  libelle: string;
  net: number;
}

export interface BalanceSheet {
  actif: {
    total: number;
    immobilise: SheetLine[];
    circulant: SheetLine[];
    tresorerie: SheetLine[];
  };
  passif: {
    total: number;
    capitaux: SheetLine[];
    circulant: SheetLine[];
    tresorerie: SheetLine[];
  };
  equilibre: boolean;
}

/** Optional filters: a filter left empty is not sent. */
export type Filters = Record<string, string | number | null | undefined>;
