import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, convertToParamMap, provideRouter } from '@angular/router';
import { of } from 'rxjs';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DataService } from '../../../core/api/data.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { ExportService } from '../../documents/export.service';
import { InvoiceRecord } from '../invoice-record';
import { ProdFactureComponent } from './prod-facture.component';

/** A credit sale of 10 000 F with 2 000 F down, as a till that kept 10 000 F "received" from cash recorded it. */
const creditSale: InvoiceRecord = {
  produitAchat: [{ nomProduit: 'Riz 25kg', quantite: 1, prixUnitaire: 10000, montant: 10000 }],
  dateFacture: '2025-12-31T23:50:00+00:00',
  montant_total: 10000,
  montant_avance: 2000,
  montant_restant: 8000,
  montant_recu: 10000,
  monnaie_rendue: 0,
  moyen_paiement: 'credit',
  type_paiement: 'credit',
};

function render(record: InvoiceRecord) {
  TestBed.configureTestingModule({
    providers: [
      provideRouter([]),
      { provide: ActivatedRoute, useValue: { snapshot: { paramMap: convertToParamMap({ idVente: '42' }) } } },
      { provide: DataService, useValue: { getById: vi.fn(() => of([record])) } },
      { provide: BusyOverlayService, useValue: { show: vi.fn(), hide: vi.fn() } },
      { provide: ExportService, useValue: { downloadPdf: vi.fn(), printPdf: vi.fn() } },
    ],
  });
  const fixture = TestBed.createComponent(ProdFactureComponent);
  fixture.detectChanges();
  return fixture;
}

const textOf = (el: Element | null): string => (el?.textContent ?? '').replace(/\s+/g, ' ');

/** The label and value rows of a receipt, each as "label value". */
const rowsOf = (el: Element | null): string[] =>
  [...(el?.querySelectorAll('.kv-row, .kv-tp-row') ?? [])].map((row) =>
    [...row.children].map((c) => (c.textContent ?? '').trim()).join(' '),
  );

function showReceipt(fixture: ReturnType<typeof render>): HTMLElement {
  const page = fixture.nativeElement as HTMLElement;
  page.querySelectorAll<HTMLButtonElement>('.kv-toggle button')[1].click();
  fixture.detectChanges();
  return page;
}

beforeEach(() => vi.useFakeTimers({ now: new Date('2031-06-01T12:00:00Z'), toFake: ['Date'] }));
afterEach(() => vi.useRealTimers());

describe('ProdFactureComponent', () => {
  it('numbers the invoice with the year of the sale on the A4 invoice and the receipt', () => {
    const fixture = render(creditSale);
    expect(textOf(fixture.nativeElement.querySelector('[data-testid="invoice-a4"]'))).toContain('N° : FAC-2025-00042');
    const page = showReceipt(fixture);
    expect(textOf(page.querySelector('[data-testid="invoice-ticket"]'))).toContain('FAC-2025-00042');
    expect(page.textContent).not.toContain('FAC-2031');
  });

  it('shows the down payment as received on a credit sale, beside what is still owed', () => {
    const page = showReceipt(render(creditSale));
    const receipt = rowsOf(page.querySelector('[data-testid="invoice-ticket"]'));
    expect(receipt).toEqual(expect.arrayContaining(['Montant Reçu : 2,000 FCFA', 'Solde Dû (Crédit) : 8,000 FCFA']));
    expect(receipt.filter((r) => r.startsWith('Monnaie'))).toEqual([]);
    const printed = rowsOf(page.querySelector('.kv-ticket-print'));
    expect(printed).toEqual(expect.arrayContaining(['Reçu: 2,000 F', 'Solde Dû: 8,000 F']));
  });

  it('keeps the amount tendered and the change of a paid sale', () => {
    const paid = { moyen_paiement: 'especes', type_paiement: 'contant', montant_avance: 0, montant_restant: 0 };
    const page = showReceipt(render({ ...creditSale, ...paid, montant_recu: 15000, monnaie_rendue: 5000 }));
    expect(rowsOf(page.querySelector('[data-testid="invoice-ticket"]'))).toEqual(
      expect.arrayContaining(['Montant Reçu : 15,000 FCFA', 'Monnaie Rendue : 5,000 FCFA']),
    );
  });
});
