import { ChangeDetectionStrategy, Component, computed, inject, input, output, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { formatDisplayNumber, formatFrench } from '../../../core/format/display-number';
import { todayUtc } from '../../history/historique/journal';
import { SaleDossier } from '../credit.model';
import { CreditService } from '../credit.service';
import { repaymentError, shortcut } from './dossier';

export const REPAYMENT_MODES = [
  { value: 'Espèces', label: '\u{1F4B5} Espèces (Cash)' },
  { value: 'Mobile Money', label: '\u{1F4F1} Mobile Money (Wave / Orange)' },
  { value: 'Virement', label: '\u{1F3E6} Virement Bancaire' },
  { value: 'Chèque', label: '\u{1F4DD} Chèque' },
];

/** Records a repayment of a credit sale, never above what remains. */
@Component({
  selector: 'app-repayment-dialog',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [FormsModule],
  templateUrl: './repayment-dialog.component.html',
  styleUrl: './repayment-dialog.component.scss',
})
export class RepaymentDialogComponent {
  private readonly credit = inject(CreditService);
  private readonly toastr = inject(ToastrService);

  readonly dossier = input.required<SaleDossier>();
  readonly customer = input<string | null>(null);
  readonly closed = output<void>();
  readonly repaid = output<void>();

  protected readonly n = formatDisplayNumber;
  protected readonly modes = REPAYMENT_MODES;
  protected readonly restant = computed(() => Number(this.dossier().montant_restant) || 0);
  protected readonly montant = signal<number | null>(null);
  protected mode = 'Espèces';
  protected date = todayUtc();
  protected notes = '';
  protected readonly sending = signal(false);

  protected amount(): number {
    return this.montant() ?? this.restant();
  }

  protected setShortcut(percent: number): void {
    this.montant.set(shortcut(this.restant(), percent));
  }

  protected shortcutOf(percent: number): number {
    return shortcut(this.restant(), percent);
  }

  protected save(): void {
    const error = repaymentError(this.amount(), this.restant());
    if (error) {
      if (error.level === 'warning') this.toastr.warning(error.text);
      else this.toastr.error(error.text);
      return;
    }
    const montant = Number(this.amount());
    this.sending.set(true);
    this.credit
      .repay({ vente_id: this.dossier().id, montant, date_paiement: this.date || todayUtc(), mode_paiement: this.mode, notes: this.notes.trim() || null })
      .subscribe({
        next: () => {
          this.sending.set(false);
          this.toastr.success(`Versement de ${formatFrench(montant)} F enregistré avec succès`);
          this.repaid.emit();
        },
        error: () => {
          this.sending.set(false);
          this.toastr.error("Erreur lors de l'enregistrement du versement");
        },
      });
  }
}
