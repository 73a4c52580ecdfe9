import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject } from '@angular/core';
import { RouterLink } from '@angular/router';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { RecentLine } from '../../../management/dashboard/dashboard.model';
import { NatureDashboardData } from '../../nature-dashboard';
import { byNearestExpiry, expiryCounts, expiryDay, expiryState, expiryTime, runningOutFresh } from '../food';
import { criticalText, freshText } from './food-dashboard-texts';

/** The food shop at a glance: catalogue figures, the latest sales by nearest expiry, and live expiry and stock alerts. */
@Component({
  selector: 'app-alimentation-dashboard',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './alimentation-dashboard.component.html',
  styleUrl: './alimentation-dashboard.component.scss',
})
export class AlimentationDashboardComponent implements OnInit {
  private readonly home = new NatureDashboardData();
  protected readonly unitLabel = inject(NatureLoaderService).getUnitLabel();

  protected readonly summary = this.home.summary;
  private readonly recent = this.home.recent;
  private readonly products = this.home.products;

  protected readonly sensitive = computed(() => {
    const now = Date.now();
    return byNearestExpiry(this.recent().slice(0, 6), soldArticle).map((line) => ({
      line,
      status: saleLineStatus(line, now),
    }));
  });
  protected readonly critical = computed(() => criticalText(expiryCounts(this.products(), Date.now())));
  protected readonly fresh = computed(() => freshText(runningOutFresh(this.products()).length));

  ngOnInit(): void {
    this.home.load(true);
  }
}

const soldArticle = (line: RecentLine) => ({
  config: line.produit.config ?? null,
});

/** What the sold article's own date says, rather than a fixed warning. */
function saleLineStatus(line: RecentLine, now: number): { text: string; tone: 'danger' | 'warning' | '' } {
  const p = soldArticle(line);
  const t = expiryTime(p);
  if (t === null) return { text: 'DLC non renseignée', tone: '' };
  switch (expiryState(p, now)) {
    case 'expired':
      return { text: 'Expiré (Voir Liste)', tone: 'danger' };
    case 'soon':
      return { text: 'Expire bientôt (Voir Liste)', tone: 'warning' };
    default:
      return { text: `DLC ${expiryDay(t, 'short')}`, tone: '' };
  }
}
