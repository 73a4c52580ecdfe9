import { DecimalPipe } from '@angular/common';
import { Component, input, output, signal } from '@angular/core';
import { StockValuation } from './stock-valuation';

/** Stock value summary above the catalogue list. */
@Component({
  selector: 'app-stock-valuation-panel',
  imports: [DecimalPipe],
  templateUrl: './stock-valuation-panel.component.html',
  styleUrl: './stock-valuation-panel.component.scss',
})
export class StockValuationPanelComponent {
  readonly valuation = input.required<StockValuation>();
  readonly unitLabel = input('Unités');
  readonly canViewMargins = input(false);
  readonly refresh = output<void>();
  protected readonly showDetails = signal(false);
}
