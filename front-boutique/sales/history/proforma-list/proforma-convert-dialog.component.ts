import { ChangeDetectionStrategy, Component, OnInit, computed, inject, input, output, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { HistoryService, SaleReply } from '../history.service';
import { SaleRecord, customerName, customerPhone } from '../sale.model';
import { CASH_PRESETS, CONVERSION_METHODS, ConversionForm, changeDue, choose, conversionError, conversionRequest, creditLeft } from './proforma-conversion';

/** Turns a proforma into a real sale: payment, change or down payment, then the invoice. */
@Component({
  selector: 'app-proforma-convert-dialog',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [FormsModule],
  templateUrl: './proforma-convert-dialog.component.html',
  styleUrl: './proforma-convert-dialog.component.scss',
})
export class ProformaConvertDialogComponent implements OnInit {
  private readonly history = inject(HistoryService);
  private readonly toastr = inject(ToastrService);

  readonly proforma = input.required<SaleRecord>();
  readonly closed = output<void>();
  readonly converted = output<SaleReply>();

  protected readonly n = formatDisplayNumber;
  protected readonly methods = CONVERSION_METHODS;
  protected readonly presets = CASH_PRESETS;
  protected readonly total = computed(() => Number(this.proforma().montant_total) || 0);
  protected readonly form = signal<ConversionForm>({ moyen: 'especes', recu: 0, avance: 0 });
  protected readonly change = computed(() => changeDue(this.form(), this.total()));
  protected readonly left = computed(() => creditLeft(this.form(), this.total()));
  protected readonly customer = computed(() => customerName(this.proforma()) ?? 'Client Anonyme');
  protected readonly phone = computed(() => customerPhone(this.proforma()));
  protected readonly sending = signal(false);

  ngOnInit(): void {
    this.form.set(choose('especes', this.total()));
  }

  protected choose(moyen: string): void {
    this.form.set(choose(moyen, this.total()));
  }

  protected set(field: 'recu' | 'avance', value: unknown): void {
    const n = Number(value);
    this.form.update((f) => ({ ...f, [field]: Number.isFinite(n) && n > 0 ? n : 0 }));
  }

  protected confirm(): void {
    const error = conversionError(this.form(), this.total());
    if (error) {
      this.toastr.warning(error);
      return;
    }
    this.sending.set(true);
    this.history.convert(this.proforma().id, conversionRequest(this.form(), this.total())).subscribe({
      next: (reply) => {
        this.sending.set(false);
        this.toastr.success('Bordereau pro-forma converti en vente définitive avec succès !');
        this.converted.emit(reply ?? {});
      },
      error: () => {
        this.sending.set(false);
        this.toastr.error('Erreur lors de la conversion du pro-forma');
      },
    });
  }
}
