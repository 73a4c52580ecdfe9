import { DatePipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { natureLink } from '../../../core/shell/nature-link';
import { documentNumber } from '../../documents/document-number';
import { ExportService } from '../../documents/export.service';
import { PagerComponent } from '../../shared/pager/pager.component';
import { PAGE_SIZE, pageCount, pageSlice } from '../../shared/paging';
import { matchesDocument } from '../document-list';
import { HistoryService } from '../history.service';
import { SaleRecord, isProforma } from '../sale.model';
import { PersonCellComponent } from '../../shared/person-cell/person-cell.component';

/** Every real sale as a numbered delivery slip, with its PDF. */
@Component({
  selector: 'app-bordereau-list',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [DatePipe, FormsModule, PagerComponent, PersonCellComponent],
  templateUrl: './bordereau-list.component.html',
  styleUrl: '../document-list.scss',
})
export class BordereauListComponent implements OnInit {
  private readonly history = inject(HistoryService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);
  private readonly nature = inject(NatureLoaderService);
  protected readonly exporter = inject(ExportService);

  protected readonly n = formatDisplayNumber;
  protected readonly wholeOf = Math.round;
  protected readonly documentNumber = documentNumber;
  protected readonly pageSize = PAGE_SIZE;
  protected readonly list = signal<SaleRecord[]>([]);
  protected readonly search = signal('');
  protected readonly page = signal(1);
  protected readonly filtered = computed(() => this.list().filter((s) => matchesDocument(s, this.search())));
  protected readonly rows = computed(() => pageSlice(this.filtered(), this.page()));
  protected readonly pages = computed(() => pageCount(this.filtered().length));

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.busy.show('Chargement des bordereaux...');
    this.history.sales().subscribe({
      // Slips exist only for goods that left: not quotations, cancelled sales or sales still queued.
      next: (list) => {
        this.list.set(list.filter((s) => !isProforma(s) && !s.is_offline && s.statut !== 'annulee'));
        this.busy.hide();
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Impossible de charger les bordereaux de livraison', 'Erreur');
      },
    });
  }

  protected setSearch(text: string): void {
    this.search.set(text);
    this.page.set(1);
  }

  protected onCredit(s: SaleRecord): boolean {
    return s.type_paiement === 'credit' && Number(s.montant_restant) > 0;
  }

  protected dossier(s: SaleRecord): void {
    this.router.navigate([natureLink('/ventes/bordereau', this.nature.currentNature()?.slug), s.id]);
  }
}
