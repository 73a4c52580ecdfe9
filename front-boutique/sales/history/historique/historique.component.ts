import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { formatFrench } from '../../../core/format/display-number';
import { natureLink } from '../../../core/shell/nature-link';
import { AuthService } from '../../../core/auth/auth.service';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { PagerComponent } from '../../shared/pager/pager.component';
import { pageCount, pageSlice } from '../../shared/paging';
import { HistoryService } from '../history.service';
import { SaleRecord } from '../sale.model';
import { SaleDetailsDialogComponent } from './sale-details-dialog.component';
import { SaleReturnDialogComponent } from './sale-return-dialog.component';
import { JournalFilters, StatusFilter, filterJournal, frenchDay, isCorrectable, journalNumber, todayUtc, yearsOf } from './journal';

/** The sales journal: filters, details, the return audit and the total cancellation. */
@Component({
  selector: 'app-historique',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [FormsModule, RouterLink, PagerComponent, ConfirmDialogComponent, SaleDetailsDialogComponent, SaleReturnDialogComponent],
  templateUrl: './historique.component.html',
  styleUrl: './historique.component.scss',
})
export class HistoriqueComponent implements OnInit {
  private readonly history = inject(HistoryService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly auth = inject(AuthService);
  private readonly nature = inject(NatureLoaderService);

  protected readonly fr = formatFrench;
  protected readonly frenchDay = frenchDay;
  protected readonly journalNumber = journalNumber;
  protected readonly isCorrectable = isCorrectable;

  protected readonly sales = signal<SaleRecord[]>([]);
  protected readonly filters = signal<JournalFilters>({ search: '', from: todayUtc(), to: todayUtc(), statut: '', year: '' });
  protected readonly page = signal(1);
  protected readonly details = signal<SaleRecord | null>(null);
  protected readonly returning = signal<SaleRecord | null>(null);
  protected readonly cancelling = signal<SaleRecord | null>(null);

  protected readonly filtered = computed(() => filterJournal(this.sales(), this.filters()));
  protected readonly pages = computed(() => pageCount(this.filtered().length));
  protected readonly rows = computed(() => pageSlice(this.filtered(), this.page()));
  protected readonly years = computed(() => yearsOf(this.sales()));
  /** An accountant reads the journal; correcting a sale is the sellers' and managers' work. */
  protected readonly mayCorrect = this.auth.hasRole(['gestionnaire', 'vendeur']);
  protected readonly posLink = computed(() => natureLink('/ventes/new', this.nature.currentNature()?.slug));

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.busy.show(' Extraction des registres... ');
    this.history.sales().subscribe({
      next: (list) => {
        this.sales.set(list);
        this.busy.hide();
      },
      error: (err) => {
        this.busy.hide();
        console.error(err);
      },
    });
  }

  protected setFilter<K extends keyof JournalFilters>(key: K, value: JournalFilters[K]): void {
    this.filters.update((f) => ({ ...f, [key]: value }));
    this.page.set(1);
  }

  /** A year widens the period to the whole year, so that choosing it shows its sales. */
  protected setYear(year: string): void {
    this.filters.update((f) => (year ? { ...f, year, from: `${year}-01-01`, to: `${year}-12-31` } : { ...f, year }));
    this.page.set(1);
  }

  protected setStatus(value: string): void {
    this.setFilter('statut', value as StatusFilter);
  }

  protected openReturn(sale: SaleRecord): void {
    this.history.saleForReturn(Number(sale.id)).subscribe({
      next: (fresh) => this.returning.set(fresh),
      error: () => this.toastr.error('Erreur détails vente'),
    });
  }

  protected returned(): void {
    this.returning.set(null);
    this.load();
  }

  protected confirmCancel(): void {
    const sale = this.cancelling();
    this.cancelling.set(null);
    if (!sale) return;
    this.history.cancel(Number(sale.id)).subscribe({
      next: () => {
        this.toastr.success('Vente annulée avec succès');
        this.load();
      },
      error: () => this.toastr.error('Erreur annulation'),
    });
  }
}
