import { SaleRecord } from './sale.model';

/** The proforma and delivery-slip lists' search: number, customer name or phone, or the sale date text. */
export function matchesDocument(s: SaleRecord, text: string): boolean {
  const t = text.trim().toLowerCase();
  if (!t) return true;
  return (
    String(s.id).includes(t) ||
    (s.client?.nom ?? s.client_nom ?? '').toLowerCase().includes(t) ||
    (s.client?.telephone ?? '').toLowerCase().includes(t) ||
    (s.date_vente ?? '').toLowerCase().includes(t)
  );
}
