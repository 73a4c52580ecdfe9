/**
 * "FAC-", "PRO-" or "BL-", the year of the document's sale and the sale id on five digits, as the
 * backend numbers the PDF. The year is read from the date as the backend wrote it, so a sale of
 * 31 December late in the evening keeps its year whatever the time zone of the screen; without a
 * date (a record kept offline) the current year stands in.
 */
export function documentNumber(prefix: 'FAC' | 'PRO' | 'BL', id: number | string, saleDate: string | null | undefined): string {
  const year = /^\d{4}/.exec(saleDate ?? '')?.[0] ?? String(new Date().getFullYear());
  return `${prefix}-${year}-${String(id).padStart(5, '0')}`;
}

export const invoiceNumber = (saleId: number | string, saleDate: string | null | undefined): string =>
  documentNumber('FAC', saleId, saleDate);
