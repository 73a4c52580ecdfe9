import { DatePipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ActivatedRoute, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { PagerComponent } from '../../shared/pager/pager.component';
import { pageCount, pageSlice } from '../../shared/paging';
import { SaleRecord } from '../../history/sale.model';
import { CreditService } from '../credit.service';
import { PersonCellComponent } from '../../shared/person-cell/person-cell.component';

/** Credit sales still owed; the aged balance's link pre-fills the search with the customer's name. */
@Component({
  selector: 'app-credit-list',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [DatePipe, FormsModule, RouterLink, PagerComponent, PersonCellComponent],
  templateUrl: './credit-list.component.html',
  styleUrl: '../credit.scss',
})
export class CreditListComponent implements OnInit {
  private readonly credit = inject(CreditService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly route = inject(ActivatedRoute);

  protected readonly n = formatDisplayNumber;
  protected readonly list = signal<SaleRecord[]>([]);
  protected readonly search = signal(this.route.snapshot.queryParamMap.get('search') ?? '');
  protected readonly page = signal(1);
  protected readonly filtered = computed(() => {
    const t = this.search().trim().toLowerCase();
    return this.list().filter(
      (s) => !t || (s.client?.nom ?? s.client_nom ?? '').toLowerCase().includes(t) || (s.client?.telephone ?? '').toLowerCase().includes(t),
    );
  });
  protected readonly rows = computed(() => pageSlice(this.filtered(), this.page()));
  protected readonly pages = computed(() => pageCount(this.filtered().length));

  ngOnInit(): void {
    this.busy.show('Chargement des crédits...');
    this.credit.credits().subscribe({
      next: (list) => {
        this.list.set(list);
        this.busy.hide();
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur de chargement des crédits');
      },
    });
  }

  protected setSearch(text: string): void {
    this.search.set(text);
    this.page.set(1);
  }
}
