import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, computed, inject, input, output, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { canValidate, entryTotals, replyMessage, todayIso, wholeFcfa } from '../accounting';
import { Compte, Journal, NewEcritureLine } from '../accounting.model';
import { ComptaApiService } from '../accounting.service';

const emptyLine = (): NewEcritureLine => ({
  compte_id: 0,
  debit: 0,
  credit: 0,
  libelle: '',
});

/** The manual entry window: journal, day, label and balanced lines, each rounded to the franc. */
@Component({
  selector: 'app-ecriture-form',
  imports: [FormsModule, DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './ecriture-form.component.html',
  styleUrl: './journal-ecritures.component.scss',
})
export class EcritureFormComponent {
  private readonly comptaApi = inject(ComptaApiService);
  private readonly toastr = inject(ToastrService);

  readonly journaux = input<Journal[]>([]);
  readonly comptes = input<Compte[]>([]);
  readonly closed = output<boolean>();

  protected journalCode = 'OD';
  protected date = todayIso();
  protected libelle = '';
  protected readonly lignes = signal<NewEcritureLine[]>([emptyLine(), emptyLine()]);
  protected readonly totals = computed(() => entryTotals(this.lignes()));
  protected readonly valid = computed(() => canValidate(this.totals()));
  protected readonly saving = signal(false);

  protected add(): void {
    this.lignes.update((l) => [...l, emptyLine()]);
  }

  protected remove(index: number): void {
    this.lignes.update((l) => (l.length > 2 ? l.filter((_, i) => i !== index) : l));
  }

  protected change(index: number, field: keyof NewEcritureLine, value: unknown): void {
    this.lignes.update((l) => l.map((line, i) => (i === index ? { ...line, [field]: value } : line)));
  }

  protected submit(): void {
    if (!this.totals().balanced) {
      this.toastr.error("L'écriture n'est pas équilibrée.");
      return;
    }
    const libelle = this.libelle.trim();
    if (!libelle) {
      this.toastr.warning("Veuillez renseigner le libellé de l'écriture.");
      return;
    }
    this.saving.set(true);
    const lignes = this.lignes().map((l) => ({
      compte_id: Number(l.compte_id) || 0,
      debit: wholeFcfa(l.debit),
      credit: wholeFcfa(l.credit),
      libelle: l.libelle || libelle,
    }));
    this.comptaApi
      .createEcriture({
        journal_code: this.journalCode,
        date_ecriture: this.date,
        libelle,
        lignes,
      })
      .subscribe({
        next: () => {
          this.saving.set(false);
          this.toastr.success('Écriture comptable enregistrée avec succès.');
          this.closed.emit(true);
        },
        error: (err) => {
          this.saving.set(false);
          this.toastr.error(replyMessage(err, "Erreur lors de l'enregistrement."));
        },
      });
  }
}
