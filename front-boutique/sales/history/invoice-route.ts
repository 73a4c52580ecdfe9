import { AuthService } from '../../core/auth/auth.service';

/**
 * The invoice screen of a sale, by sale id. The customers' section is closed to sellers and
 * accountants, so theirs opens under the catalogue, as the point of sale does.
 */
export function invoiceLink(auth: AuthService, saleId: number | string): string[] {
  return [auth.hasRole(['gestionnaire']) ? '/clients/facture' : '/produits/facture', String(saleId)];
}
