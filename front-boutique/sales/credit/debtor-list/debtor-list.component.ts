import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { storedBoutiqueId } from '../../../core/storage/storage-keys';
import { AgingReport, Debtor } from '../credit.model';
import { CreditService } from '../credit.service';
import { ReminderDialogComponent } from './reminder-dialog.component';
import { AgeFilter, delayLevel, filterDebtors } from './reminder';
import { PersonCellComponent } from '../../shared/person-cell/person-cell.component';

/** The aged balance: each customer's debt by age, with a WhatsApp reminder. */
@Component({
  selector: 'app-debtor-list',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [FormsModule, RouterLink, ReminderDialogComponent, PersonCellComponent],
  templateUrl: './debtor-list.component.html',
  styleUrl: './debtor-list.component.scss',
})
export class DebtorListComponent implements OnInit {
  private readonly credit = inject(CreditService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);

  protected readonly n = formatDisplayNumber;
  protected readonly delayLevel = delayLevel;
  protected readonly report = signal<AgingReport | null>(null);
  protected readonly shop = signal<string | null>(null);
  protected readonly age = signal<AgeFilter>('all');
  protected readonly search = signal('');
  protected readonly reminding = signal<Debtor | null>(null);
  protected readonly shown = computed(() => filterDebtors(this.report()?.debtors ?? [], this.age(), this.search()));

  ngOnInit(): void {
    this.busy.show('Analyse de la balance âgée des créances...');
    this.credit.aging().subscribe({
      next: (r) => {
        this.report.set(r);
        this.busy.hide();
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur de chargement du rapport de balance âgée');
      },
    });
    const id = storedBoutiqueId();
    if (id) this.credit.boutiqueName(id).subscribe({ next: (nom) => this.shop.set(nom), error: () => undefined });
  }

  protected print(): void {
    window.print();
  }
}
