import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed } from '@angular/core';
import { NatureDashboardData } from '../../nature-dashboard';
import { conditionShares } from '../device';

/** The phone shop at a glance: devices in stock, their value, latest sales and stock by condition. */
@Component({
  selector: 'app-telephonie-dashboard',
  imports: [DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './telephonie-dashboard.component.html',
  styleUrl: './telephonie-dashboard.component.scss',
})
export class TelephonieDashboardComponent implements OnInit {
  private readonly home = new NatureDashboardData();

  protected readonly summary = this.home.summary;
  protected readonly recent = computed(() => this.home.recent().slice(0, 4));
  protected readonly conditions = computed(() => conditionShares(this.home.products()));

  ngOnInit(): void {
    this.home.load(true);
  }
}
