import { CartLine } from './pos-cart';

export type MoyenPaiement = 'especes' | 'wave' | 'orange_money' | 'moov_money' | 'carte' | 'credit';
export type TypePaiement = 'contant' | 'credit';

export interface PaymentMethod {
  code: MoyenPaiement;
  label: string;
  /** Bootstrap icon of the methods drawn without a picture. */
  icon?: string;
}

export const PAYMENT_METHODS: readonly PaymentMethod[] = [
  { code: 'especes', label: 'Espèces', icon: 'bi-cash-stack' },
  { code: 'wave', label: 'Wave' },
  { code: 'orange_money', label: 'O. Money' },
  { code: 'moov_money', label: 'Moov Money' },
  { code: 'carte', label: 'Carte / Vir.' },
  { code: 'credit', label: 'À Crédit', icon: 'bi-journal-text' },
];

export const AMOUNT_PRESETS = [1000, 2000, 5000, 10000, 20000, 50000] as const;
export const PERCENT_PRESETS = [5, 10, 15, 20, 25] as const;

const toNumber = (v: unknown): number => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};

export const typePaiementFor = (code: MoyenPaiement): TypePaiement => (code === 'credit' ? 'credit' : 'contant');

/** Change due to the customer; nothing on a credit sale. */
export function monnaieRendue(type: TypePaiement, montantRecu: unknown, net: number): number {
  return type === 'credit' ? 0 : Math.max(0, toNumber(montantRecu) - net);
}

/** What the customer still owes on a credit sale after the down payment. */
export const resteDu = (net: number, avance: unknown): number => Math.max(0, net - toNumber(avance));

/** Sale date: the current instant in UTC as "YYYY-MM-DD HH:mm:ss". */
export const saleDateNow = (now = new Date()): string => now.toISOString().slice(0, 19).replace('T', ' ');

export interface SaleForm {
  lines: CartLine[];
  montantTotal: number;
  date: string;
  reduction: number;
  totalSurplus: number;
  clientNom: string | null;
  numero: string | null;
  adresse: string | null;
  typePaiement: TypePaiement;
  moyenPaiement: MoyenPaiement;
  montantRecu: unknown;
  montantAvance: unknown;
}

/**
 * The cart, its totals and the customer, common to a sale and a proforma. The lines are copies: an
 * offline fall-back queues the body later, and the cart must not be able to change what was totalled
 * in the meantime.
 */
function cartRequest(f: SaleForm, anonymous: string) {
  return {
    produits: f.lines.map((l) => ({ ...l })),
    montant_total: f.montantTotal,
    date: f.date,
    remise: f.reduction,
    surplus: f.totalSurplus,
    client_nom: f.clientNom?.trim() || anonymous,
    client_numero: f.numero,
    adresse: f.adresse,
  };
}

/** On a credit sale what the customer hands over is the down payment, whatever the paid-sale field holds. */
export function saleRequest(f: SaleForm) {
  const avance = f.typePaiement === 'credit' ? toNumber(f.montantAvance) : 0;
  return {
    ...cartRequest(f, 'ANONYME'),
    type_paiement: f.typePaiement,
    moyen_paiement: f.moyenPaiement,
    montant_recu: f.typePaiement === 'credit' ? avance : toNumber(f.montantRecu),
    monnaie_rendue: monnaieRendue(f.typePaiement, f.montantRecu, f.montantTotal),
    montant_avance: avance,
    is_proforma: false,
  };
}

export function proformaRequest(f: SaleForm) {
  return { ...cartRequest(f, 'Anonyme'), is_proforma: true };
}
