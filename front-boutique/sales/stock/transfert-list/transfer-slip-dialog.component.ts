import { DatePipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, input, output, signal } from '@angular/core';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { StockService } from '../stock.service';
import { Transfer } from '../transfer.model';

/** The transfer slip, read again from the backend (the row's record when that fails), printed as a page. */
@Component({
  selector: 'app-transfer-slip-dialog',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [DatePipe],
  templateUrl: './transfer-slip-dialog.component.html',
  styleUrl: './transfer-slip-dialog.component.scss',
})
export class TransferSlipDialogComponent implements OnInit {
  private readonly stock = inject(StockService);

  readonly transfer = input.required<Transfer>();
  readonly financial = input(false);
  readonly closed = output<void>();

  protected readonly n = formatDisplayNumber;
  protected readonly shown = signal<Transfer | null>(null);

  ngOnInit(): void {
    this.shown.set(this.transfer());
    this.stock.transfer(this.transfer().id).subscribe({ next: (t) => t && this.shown.set(t), error: () => undefined });
  }

  protected print(): void {
    setTimeout(() => window.print(), 200);
  }
}
