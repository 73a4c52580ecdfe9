import { DatePipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { AuthService } from '../../../core/auth/auth.service';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { Produit } from '../../products/product.model';
import { PagerComponent } from '../../shared/pager/pager.component';
import { PAGE_SIZE, pageCount, pageSlice } from '../../shared/paging';
import { StockService } from '../stock.service';
import { Partner, Transfer } from '../transfer.model';
import { TransferCreateDialogComponent } from './transfer-create-dialog.component';
import { TransferSlipDialogComponent } from './transfer-slip-dialog.component';
import { DirectionFilter, filterTransfers } from './transfer-draft';

/** Transfers between the network's boutiques: statistics, list, new transfer and slip. */
@Component({
  selector: 'app-transfert-list',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [DatePipe, FormsModule, PagerComponent, TransferCreateDialogComponent, TransferSlipDialogComponent],
  templateUrl: './transfert-list.component.html',
  styleUrl: './transfert-list.component.scss',
})
export class TransfertListComponent implements OnInit {
  private readonly stock = inject(StockService);
  private readonly toastr = inject(ToastrService);
  private readonly auth = inject(AuthService);

  protected readonly n = formatDisplayNumber;
  protected readonly pageSize = PAGE_SIZE;
  protected readonly financial = this.auth.canViewFinancials();
  protected readonly transfers = signal<Transfer[]>([]);
  protected readonly partners = signal<Partner[]>([]);
  protected readonly catalogue = signal<Produit[]>([]);
  protected readonly direction = signal<DirectionFilter>('all');
  protected readonly search = signal('');
  protected readonly page = signal(1);
  protected readonly creating = signal(false);
  protected readonly slip = signal<Transfer | null>(null);
  protected readonly filtered = computed(() => filterTransfers(this.transfers(), this.direction(), this.search()));
  protected readonly rows = computed(() => pageSlice(this.filtered(), this.page()));
  protected readonly pages = computed(() => Math.max(1, pageCount(this.filtered().length)));
  protected readonly units = computed(() => this.transfers().reduce((s, t) => s + Number(t.total_quantite || 0), 0));
  protected readonly value = computed(() => this.transfers().reduce((s, t) => s + Number(t.valeur_totale || 0), 0));

  ngOnInit(): void {
    this.load();
    this.loadPartners();
    this.loadCatalogue();
  }

  protected load(): void {
    this.stock.transfers().subscribe({
      next: (list) => this.transfers.set(list),
      error: () => this.toastr.error("Impossible de charger l'historique des transferts.", 'Erreur'),
    });
  }

  protected loadPartners(): void {
    this.stock.partners().subscribe({ next: (list) => this.partners.set(list), error: (err) => console.error(err) });
  }

  private loadCatalogue(): void {
    this.stock.catalogue().subscribe({ next: (list) => this.catalogue.set(list), error: (err) => console.error(err) });
  }

  protected filter(direction: DirectionFilter): void {
    this.direction.set(direction);
    this.page.set(1);
  }

  protected setSearch(text: string): void {
    this.search.set(text);
    this.page.set(1);
  }

  protected sent(created: Transfer | undefined): void {
    this.creating.set(false);
    this.load();
    this.loadCatalogue();
    if (created) this.slip.set(created);
  }
}
