import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { finalize } from 'rxjs';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { natureLink } from '../../../core/shell/nature-link';
import { PagerComponent } from '../../../sales/shared/pager/pager.component';
import { PAGE_SIZE, pageCount, pageSlice } from '../../../sales/shared/paging';
import { longDay } from '../turnover';
import { Facturation, FiscalYear } from '../turnover.model';
import { TurnoverService } from '../turnover.service';

/** The invoice archive: every invoice or a year's, ten a page. */
@Component({
  selector: 'app-compta-facture',
  imports: [DecimalPipe, FormsModule, RouterLink, PagerComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './compta-facture.component.html',
  styleUrl: './compta-facture.component.scss',
})
export class ComptaFactureComponent implements OnInit {
  private readonly turnover = inject(TurnoverService);
  private readonly busy = inject(BusyOverlayService);
  private readonly natures = inject(NatureLoaderService);

  protected readonly longDay = longDay;
  protected readonly years = signal<FiscalYear[]>([]);
  protected readonly annee = signal<number | null>(null);
  protected readonly factures = signal<Facturation[]>([]);
  protected readonly page = signal(1);
  protected readonly pages = computed(() => pageCount(this.factures().length));
  protected readonly visible = computed(() => pageSlice(this.factures(), this.page()));
  protected readonly offset = computed(() => (this.page() - 1) * PAGE_SIZE);

  ngOnInit(): void {
    this.turnover.getYears().subscribe({ next: (y) => this.years.set(Array.isArray(y) ? y : []) });
    this.load(null);
  }

  protected link(path: string): string {
    return natureLink(path, this.natures.currentNature()?.slug);
  }

  protected load(annee: number | null): void {
    this.annee.set(annee);
    this.busy.show('Récupération des archives...');
    this.turnover
      .getFactures(annee)
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (f) => {
          this.factures.set(Array.isArray(f) ? f : []);
          this.page.set(1);
        },
      });
  }

  protected goTo(page: number): void {
    if (page >= 1 && page <= this.pages()) this.page.set(page);
  }
}
