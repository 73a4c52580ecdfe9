import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { finalize } from 'rxjs';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { RecentLine, Summary, TopProduit } from '../../../management/dashboard/dashboard.model';
import { DashboardService } from '../../../management/dashboard/dashboard.service';

/** The clothing boutique at a glance: articles, stock value, latest sales and best sellers. */
@Component({
  selector: 'app-vetement-dashboard',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './vetement-dashboard.component.html',
  styleUrl: './vetement-dashboard.component.scss',
})
export class VetementDashboardComponent implements OnInit {
  private readonly dashboard = inject(DashboardService);
  private readonly busy = inject(BusyOverlayService);
  private readonly natureLoader = inject(NatureLoaderService);

  protected readonly summary = signal<Summary | null>(null);
  protected readonly recent = signal<RecentLine[]>([]);
  protected readonly top = signal<TopProduit[]>([]);

  ngOnInit(): void {
    this.busy.show();
    this.dashboard.summary().subscribe({ next: (s) => this.summary.set(s), error: () => undefined });
    this.dashboard
      .topVentes(5)
      .subscribe({ next: (t) => this.top.set((Array.isArray(t) ? t : []).slice(0, 4)), error: () => undefined });
    this.dashboard
      .recentLines()
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (lines) => this.recent.set((Array.isArray(lines) ? lines : []).slice(0, 5)),
        error: () => undefined,
      });
  }

  protected imageOf(image: string | null | undefined): string {
    return this.natureLoader.getProductImage(image);
  }
}
