import { DOCUMENT, DatePipe, DecimalPipe, UpperCasePipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, ElementRef, HostListener, inject, OnDestroy, OnInit, signal, viewChild } from '@angular/core';
import { ActivatedRoute, RouterLink } from '@angular/router';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { ENVIRONMENT } from '../../../core/api/environment.token';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { invoiceNumber } from '../../documents/document-number';
import { ExportService } from '../../documents/export.service';
import { InvoiceRecord, InvoiceView, invoiceView } from '../invoice-record';
import { paymentLabel } from '../payment-label';

export type PrintMode = 'a4' | 'ticket';

/** The invoice of one sale: A4 commercial invoice or 80 mm till receipt. */
@Component({
  selector: 'app-prod-facture',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [DecimalPipe, DatePipe, UpperCasePipe, RouterLink],
  templateUrl: './prod-facture.component.html',
  styleUrl: './prod-facture.component.scss',
})
export class ProdFactureComponent implements OnInit, OnDestroy {
  private readonly route = inject(ActivatedRoute);
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);
  private readonly exportService = inject(ExportService);

  protected readonly website = inject(ENVIRONMENT).productWebsite;
  /** Widths of the ornament bars under the receipt. */
  protected readonly bars = [2, 1, 3, 1, 4, 2, 1, 3, 2, 4, 1, 2, 3, 1, 2, 4];
  protected readonly today = new Date();

  private readonly document = inject(DOCUMENT);
  private readonly ticketPrint = viewChild<ElementRef<HTMLElement>>('ticketPrint');
  private pageStyle: HTMLStyleElement | null = null;

  private idVente = '';
  protected readonly invoice = signal<InvoiceView | null>(null);
  protected readonly loaded = signal(false);
  protected readonly printMode = signal<PrintMode>('a4');
  protected readonly numero = signal('');

  ngOnInit(): void {
    this.idVente = this.route.snapshot.paramMap.get('idVente') ?? '';
    this.busy.show('Chargement du document officiel...');
    this.data
      .getById<InvoiceRecord[]>(EndpointCatalogue.FACTURE, this.idVente)
      .subscribe({
        next: (reply) => {
          const first = Array.isArray(reply) ? reply[0] : undefined;
          this.invoice.set(first ? invoiceView(first) : null);
          this.numero.set(invoiceNumber(this.idVente, first?.dateFacture));
          this.loaded.set(true);
          this.busy.hide();
        },
        error: (err) => {
          console.error(err);
          this.invoice.set(null);
          this.loaded.set(true);
          this.busy.hide();
        },
      });
  }

  ngOnDestroy(): void {
    this.afterPrint();
  }

  /** The paper: an 80 mm roll cut after the receipt's own height, or A4 portrait. */
  @HostListener('window:beforeprint')
  protected beforePrint(): void {
    this.afterPrint();
    let size = 'A4 portrait';
    const ticket = this.ticketPrint()?.nativeElement;
    if (this.printMode() === 'ticket' && ticket) {
      const heightMm = Math.ceil((ticket.offsetHeight * 25.4) / 96) + 6;
      size = `80mm ${heightMm}mm`;
    }
    this.pageStyle = this.document.createElement('style');
    this.pageStyle.textContent = `@page { size: ${size}; margin: ${this.printMode() === 'ticket' ? '0' : '10mm'}; }`;
    this.document.head.appendChild(this.pageStyle);
  }

  @HostListener('window:afterprint')
  protected afterPrint(): void {
    this.pageStyle?.remove();
    this.pageStyle = null;
  }

  protected setPrintMode(mode: PrintMode): void {
    this.printMode.set(mode);
  }

  protected print(): void {
    if (this.printMode() === 'ticket') window.print();
    else void this.exportService.printPdf('facture', Number(this.idVente));
  }

  protected exportPDF(): void {
    void this.exportService.downloadPdf('facture', Number(this.idVente), `Facture_${this.numero()}.pdf`);
  }

  protected getPaymentLabel(code: string | null | undefined): string {
    return paymentLabel(code);
  }
}
