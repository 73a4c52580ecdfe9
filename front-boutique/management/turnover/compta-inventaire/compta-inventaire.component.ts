import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { finalize } from 'rxjs';
import { DataService } from '../../../core/api/data.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { storedBoutiqueId } from '../../../core/storage/storage-keys';
import { ExportService } from '../../../sales/documents/export.service';
import { PagerComponent } from '../../../sales/shared/pager/pager.component';
import { pageCount, pageSlice } from '../../../sales/shared/paging';
import { filterRows, lineMargin, reference, sortRows, unitValue } from '../turnover';
import {
  FiscalYear,
  GroupRow,
  InventoryReply,
  InventoryRow,
  InventoryStats,
  MovementRow,
  PaymentRow,
} from '../turnover.model';
import { TurnoverService } from '../turnover.service';
import { InventoryPrintComponent } from './inventory-print.component';

type Flow = 'all' | 'ajout' | 'retrait';

/** The stock-movement journal: sales and returns grouped, single movements, credit repayments, with the period's figures. */
@Component({
  selector: 'app-compta-inventaire',
  imports: [DatePipe, DecimalPipe, FormsModule, PagerComponent, InventoryPrintComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './compta-inventaire.component.html',
  styleUrl: './compta-inventaire.component.scss',
})
export class ComptaInventaireComponent implements OnInit {
  private readonly turnover = inject(TurnoverService);
  private readonly busy = inject(BusyOverlayService);
  private readonly exporter = inject(ExportService);
  private readonly data = inject(DataService);

  protected readonly unit = inject(NatureLoaderService).getUnitLabel();
  protected readonly ref = reference;
  protected readonly unitValue = unitValue;
  protected readonly lineMargin = lineMargin;
  protected readonly rows = signal<InventoryRow[]>([]);
  protected readonly stats = signal<InventoryStats | null>(null);
  protected readonly boutique = signal<InventoryReply['boutique'] | null>(null);
  protected readonly years = signal<FiscalYear[]>([]);
  protected readonly search = signal('');
  protected readonly flow = signal<Flow>('all');
  protected readonly dateDebut = signal('');
  protected readonly dateFin = signal('');
  protected readonly open = signal<number | null>(null);
  protected readonly page = signal(1);
  protected readonly filtered = computed(() => filterRows(this.rows(), this.flow(), this.search()));
  protected readonly pages = computed(() => pageCount(this.filtered().length));
  protected readonly visible = computed(() => pageSlice(this.filtered(), this.page()));
  protected readonly flowMargin = computed(
    () => (this.stats()?.valeurVenteSortante ?? 0) - (this.stats()?.valeurAchatEntrante ?? 0),
  );

  ngOnInit(): void {
    this.turnover.getYears().subscribe({ next: (y) => this.years.set(Array.isArray(y) ? y : []) });
    this.load();
  }

  /** All rows, or the period's when both dates are set. */
  protected load(): void {
    const ranged = !!(this.dateDebut() && this.dateFin());
    this.busy.show('Audit de stock en cours...');
    this.turnover
      .getInventaire(ranged ? this.dateDebut() : undefined, ranged ? this.dateFin() : undefined)
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (reply) => {
          this.rows.set(sortRows(reply?.items ?? []));
          this.stats.set(reply?.stats ?? null);
          if (reply?.boutique) this.boutique.set(reply.boutique);
          this.page.set(1);
        },
      });
  }

  protected setDate(which: 'debut' | 'fin', value: string): void {
    (which === 'debut' ? this.dateDebut : this.dateFin).set(value);
    if (this.dateDebut() && this.dateFin()) this.load();
  }

  protected setFilter(search: string, flow: Flow): void {
    this.search.set(search);
    this.flow.set(flow);
    this.page.set(1);
  }

  protected goTo(page: number): void {
    if (page >= 1 && page <= this.pages()) this.page.set(page);
  }

  protected toggle(venteId: number): void {
    this.open.update((o) => (o === venteId ? null : venteId));
  }

  protected asGroup = (row: InventoryRow): GroupRow | null => ('isGroup' in row && row.isGroup ? row : null);
  protected asPayment = (row: InventoryRow): PaymentRow | null =>
    'type' in row && row.type === 'paiement' ? row : null;
  protected asMovement = (row: InventoryRow): MovementRow | null =>
    'type' in row && row.type !== 'paiement' ? (row as MovementRow) : null;

  private pdfArgs(): [number, Record<string, string>] {
    const id = Number(this.boutique()?.id ?? this.data.getCurrentBoutique().id ?? storedBoutiqueId() ?? 0) || 0;
    const filters: Record<string, string> = {};
    if (this.dateDebut()) filters['start_date'] = this.dateDebut();
    if (this.dateFin()) filters['end_date'] = this.dateFin();
    return [id, filters];
  }

  protected printPdf(): void {
    const [id, filters] = this.pdfArgs();
    void this.exporter.printPdf('inventaire', id, filters);
  }

  protected exportPdf(): void {
    const [id, filters] = this.pdfArgs();
    const end = this.dateFin() || new Date().toISOString().slice(0, 10);
    void this.exporter.downloadPdf('inventaire', id, `Inventaire_${this.dateDebut() || 'tous'}_${end}.pdf`, filters);
  }
}
