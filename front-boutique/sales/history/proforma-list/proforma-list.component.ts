import { DatePipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { natureLink } from '../../../core/shell/nature-link';
import { documentNumber } from '../../documents/document-number';
import { ExportService } from '../../documents/export.service';
import { PagerComponent } from '../../shared/pager/pager.component';
import { PAGE_SIZE, pageCount, pageSlice } from '../../shared/paging';
import { matchesDocument } from '../document-list';
import { HistoryService, SaleReply } from '../history.service';
import { invoiceLink } from '../invoice-route';
import { SaleRecord } from '../sale.model';
import { ProformaConvertDialogComponent } from './proforma-convert-dialog.component';
import { PersonCellComponent } from '../../shared/person-cell/person-cell.component';

/** Proformas (quotations): list, PDF, and conversion into a real sale. */
@Component({
  selector: 'app-proforma-list',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [DatePipe, FormsModule, RouterLink, PagerComponent, ProformaConvertDialogComponent, PersonCellComponent],
  templateUrl: './proforma-list.component.html',
  styleUrl: '../document-list.scss',
})
export class ProformaListComponent implements OnInit {
  private readonly history = inject(HistoryService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);
  private readonly auth = inject(AuthService);
  private readonly nature = inject(NatureLoaderService);
  protected readonly exporter = inject(ExportService);

  protected readonly n = formatDisplayNumber;
  protected readonly documentNumber = documentNumber;
  protected readonly pageSize = PAGE_SIZE;
  protected readonly list = signal<SaleRecord[]>([]);
  protected readonly search = signal('');
  protected readonly page = signal(1);
  protected readonly converting = signal<SaleRecord | null>(null);
  protected readonly filtered = computed(() => this.list().filter((s) => matchesDocument(s, this.search())));
  protected readonly rows = computed(() => pageSlice(this.filtered(), this.page()));
  protected readonly pages = computed(() => pageCount(this.filtered().length));
  protected readonly posLink = computed(() => natureLink('/ventes/new', this.nature.currentNature()?.slug));
  protected readonly mayConvert = this.auth.hasRole(['gestionnaire', 'vendeur']);

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.busy.show('Traitement en cours...');
    this.history.proformas().subscribe({
      next: (list) => {
        this.list.set(list);
        this.busy.hide();
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur de chargement des pro-formas');
      },
    });
  }

  protected setSearch(text: string): void {
    this.search.set(text);
    this.page.set(1);
  }

  protected dossier(s: SaleRecord): void {
    this.router.navigate([natureLink('/ventes/bordereau', this.nature.currentNature()?.slug), s.id]);
  }

  protected converted(proforma: SaleRecord, reply: SaleReply): void {
    this.converting.set(null);
    this.load();
    this.router.navigate(invoiceLink(this.auth, reply.venteID ?? reply.factID ?? proforma.id));
  }
}
