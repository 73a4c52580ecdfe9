import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';
import { ChartData, ChartOptions, ChartType } from 'chart.js';
import { BaseChartDirective, provideCharts, withDefaultRegisterables } from 'ng2-charts';

/**
 * Every chart of the interface: a chart.js chart drawn on a canvas of the given height and as
 * wide as its card. New data redraws it; leaving the screen discards it.
 */
@Component({
  selector: 'app-kv-chart',
  imports: [BaseChartDirective],
  providers: [provideCharts(withDefaultRegisterables())],
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <div class="kv-chart" [style.height.px]="height()">
      <canvas baseChart [type]="type()" [data]="data()" [options]="fullOptions()"></canvas>
    </div>
  `,
  styles: `
    .kv-chart {
      position: relative;
      width: 100%;
    }
  `,
})
export class ChartComponent<T extends ChartType> {
  readonly type = input.required<T>();
  readonly data = input.required<ChartData<T>>();
  readonly options = input<ChartOptions<T> | undefined>(undefined);
  readonly height = input(270);
  protected readonly fullOptions = computed(
    () => ({ responsive: true, maintainAspectRatio: false, ...this.options() }) as ChartOptions<T>,
  );
}
