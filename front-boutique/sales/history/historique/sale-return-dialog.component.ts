import { ChangeDetectionStrategy, Component, OnInit, computed, inject, input, output, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { formatFrench } from '../../../core/format/display-number';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { HistoryService } from '../history.service';
import { SaleRecord, customerName } from '../sale.model';
import { ReturnDraft, ReturnLine, clampQuantity, draftOf, lineSubtotal, returnRequest, returnTotals, setQuantity, withTotalDiscount } from './sale-return';

/** The return audit: quantities kept per line, discounts, and what it changes in money. */
@Component({
  selector: 'app-sale-return-dialog',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [FormsModule, ConfirmDialogComponent],
  templateUrl: './sale-return-dialog.component.html',
  styleUrl: './sale-return-dialog.component.scss',
})
export class SaleReturnDialogComponent implements OnInit {
  private readonly history = inject(HistoryService);
  private readonly toastr = inject(ToastrService);

  readonly sale = input.required<SaleRecord>();
  readonly closed = output<void>();
  readonly done = output<void>();

  protected readonly fr = formatFrench;
  protected readonly lineSubtotal = lineSubtotal;
  protected readonly draft = signal<ReturnDraft>({ lines: [], extraRemise: 0, initialNet: 0, credit: false });
  protected readonly totals = computed(() => returnTotals(this.draft()));
  protected readonly customer = computed(() => customerName(this.sale()) ?? 'Client Anonyme');
  protected readonly removing = signal<number | null>(null);
  protected readonly sending = signal(false);

  ngOnInit(): void {
    this.draft.set(draftOf(this.sale()));
  }

  private updateLine(index: number, change: (l: ReturnLine) => ReturnLine): void {
    this.draft.update((d) => ({ ...d, lines: d.lines.map((l, i) => (i === index ? change(l) : l)) }));
  }

  protected step(index: number, delta: number): void {
    const line = this.draft().lines[index];
    const next = line.quantite + delta;
    if (next > line.initial) {
      this.toastr.warning(`Quantité initiale maximale atteinte (${line.initial})`);
      return;
    }
    this.updateLine(index, (l) => setQuantity(l, Math.max(0, next)));
  }

  protected typeQuantity(index: number, value: unknown, input: HTMLInputElement): void {
    const line = this.draft().lines[index];
    const { quantite, capped } = clampQuantity(value, line.initial);
    if (capped) this.toastr.warning(`Maximum: ${line.initial}`);
    this.updateLine(index, (l) => setQuantity(l, quantite));
    if (String(quantite) !== input.value) input.value = String(quantite);
  }

  protected typePrice(index: number, value: unknown): void {
    const n = Number(value);
    this.updateLine(index, (l) => ({ ...l, prix_unitaire: Number.isFinite(n) && n >= 0 ? n : 0 }));
  }

  protected typeLineDiscount(index: number, value: unknown): void {
    const n = Number(value);
    this.updateLine(index, (l) => ({ ...l, remise: Number.isFinite(n) && n >= 0 ? n : 0 }));
  }

  protected typeTotalDiscount(value: unknown): void {
    this.draft.update((d) => withTotalDiscount(d, value));
  }

  protected removeLine(): void {
    const index = this.removing();
    this.removing.set(null);
    if (index !== null) this.updateLine(index, (l) => setQuantity(l, 0));
  }

  protected restore(index: number): void {
    this.updateLine(index, (l) => setQuantity(l, l.initial));
  }

  protected confirm(): void {
    this.sending.set(true);
    this.history.postReturn(returnRequest(Number(this.sale().id), this.draft())).subscribe({
      next: () => {
        this.sending.set(false);
        this.toastr.success('Audit de retour validé');
        this.done.emit();
      },
      error: () => {
        this.sending.set(false);
        this.toastr.error('Erreur audit retour');
      },
    });
  }
}
