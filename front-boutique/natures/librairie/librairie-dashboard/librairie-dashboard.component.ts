import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { finalize } from 'rxjs';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { RecentLine, Summary } from '../../../management/dashboard/dashboard.model';
import { DashboardService } from '../../../management/dashboard/dashboard.service';
import { isbnLabel } from '../book';

/** The bookshop at a glance: titles, stock value and the latest books sold with their ISBN. */
@Component({
  selector: 'app-librairie-dashboard',
  imports: [DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './librairie-dashboard.component.html',
  styleUrl: './librairie-dashboard.component.scss',
})
export class LibrairieDashboardComponent implements OnInit {
  private readonly dashboard = inject(DashboardService);
  private readonly busy = inject(BusyOverlayService);

  protected readonly summary = signal<Summary | null>(null);
  private readonly recent = signal<RecentLine[]>([]);
  protected readonly lines = computed(() =>
    this.recent()
      .slice(0, 5)
      .map((line) => ({
        line,
        isbn: isbnLabel({ config: line.produit.config ?? null }),
        amount: line.prix_unitaire * line.quantite,
      })),
  );

  ngOnInit(): void {
    this.busy.show();
    this.dashboard.summary().subscribe({ next: (s) => this.summary.set(s), error: () => undefined });
    this.dashboard
      .recentLines()
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (lines) => this.recent.set(Array.isArray(lines) ? lines : []),
        error: () => undefined,
      });
  }
}
