import { AuthService } from '../../core/auth/auth.service';

/** What the backend (or the offline queue) answers to a recorded sale. */
export interface SaleReply {
  venteID?: number | string;
  factID?: number | string | null;
  is_offline?: boolean;
  message?: string;
}

/**
 * The customers' section is closed to sellers, so a seller's invoice opens under the catalogue,
 * where the same invoice screen is open to every role that sells.
 */
export function invoiceRoute(auth: AuthService): string {
  return auth.hasRole(['gestionnaire']) ? '/clients/facture' : '/produits/facture';
}

/** The toast of a sale queued offline: there is no invoice yet to open. */
export function offlineSaleToast(reply: SaleReply): [message: string, title: string] {
  return [
    reply.message || 'Vente enregistrée en mode hors-ligne. Elle sera synchronisée automatiquement dès le retour de la connexion.',
    'Mode Hors-Ligne',
  ];
}
