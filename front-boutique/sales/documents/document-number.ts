/** "FAC-", "PRO-" or "BL-", this machine's current year and the sale id on five digits. */
export function documentNumber(prefix: 'FAC' | 'PRO' | 'BL', id: number | string, now = new Date()): string {
  return `${prefix}-${now.getFullYear()}-${String(id).padStart(5, '0')}`;
}

export const invoiceNumber = (saleId: number | string, now = new Date()): string => documentNumber('FAC', saleId, now);
