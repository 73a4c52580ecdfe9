import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';
import { TicketZ, closerName } from '../cash.model';

/** The closing screen's Z ticket window (flat record), printable on an 80 mm roll. */
@Component({
  selector: 'app-ticket-z',
  imports: [DatePipe, DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './ticket-z.component.html',
  styleUrl: './ticket-z.component.scss',
})
export class TicketZComponent {
  readonly ticket = input.required<TicketZ>();
  readonly whatsappLink = input<string | null>(null);
  readonly closed = output<void>();
  readonly downloadA4 = output<number>();
  protected readonly closerName = closerName;

  protected print(): void {
    window.print();
  }

  protected openWhatsApp(link: string): void {
    window.open(link, '_blank', 'noopener,noreferrer');
  }
}
