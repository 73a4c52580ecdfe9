import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed } from '@angular/core';
import { RouterLink } from '@angular/router';
import { NatureDashboardData } from '../../nature-dashboard';
import { fuelLevels } from '../fuel-stock';

/** The station at a glance: stock value, latest pump readings and the tanks' levels. */
@Component({
  selector: 'app-carburant-dashboard',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './carburant-dashboard.component.html',
  styleUrl: './carburant-dashboard.component.scss',
})
export class CarburantDashboardComponent implements OnInit {
  private readonly home = new NatureDashboardData();

  protected readonly summary = this.home.summary;
  protected readonly recent = computed(() => this.home.recent().slice(0, 5));
  protected readonly levels = computed(() => fuelLevels(this.home.products()));
  protected readonly lowTanks = computed(() => this.levels().filter((l) => l.low).length);

  ngOnInit(): void {
    this.home.load(true);
  }
}
