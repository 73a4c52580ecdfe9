import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';
import { TicketZ, closerName } from '../../../cash/cash.model';

/** The reports list's Z ticket window (grouped record), printable on an 80 mm roll. */
@Component({
  selector: 'app-ticket-z-grouped',
  imports: [DatePipe, DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './ticket-z-grouped.component.html',
  styleUrl: '../../../cash/ticket-z/ticket-z.component.scss',
})
export class TicketZGroupedComponent {
  readonly ticket = input.required<TicketZ>();
  readonly closed = output<void>();
  protected readonly closerName = closerName;

  protected print(): void {
    window.print();
  }
}
