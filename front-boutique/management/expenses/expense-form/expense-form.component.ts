import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormBuilder, ReactiveFormsModule, Validators } from '@angular/forms';
import { ActivatedRoute, Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { Observable, finalize } from 'rxjs';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { todayIso } from '../../../core/offline/offline-scope';
import { natureLink } from '../../../core/shell/nature-link';
import { storedBoutiqueId } from '../../../core/storage/storage-keys';
import { EXPENSE_TYPES, Expense, PAYMENT_MODES, expenseAmount, titleCase } from '../expense';
import { ExpenseService } from '../expense.service';

/** Records a new expense, or edits one when the route names it. */
@Component({
  selector: 'app-expense-form',
  imports: [DatePipe, DecimalPipe, ReactiveFormsModule, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './expense-form.component.html',
  styleUrl: './expense-form.component.scss',
})
export class ExpenseFormComponent implements OnInit {
  private readonly expenseService = inject(ExpenseService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly router = inject(Router);
  private readonly natureLoader = inject(NatureLoaderService);
  private readonly id = inject(ActivatedRoute).snapshot.paramMap.get('id');

  protected readonly isEdit = this.id !== null;
  protected readonly types = EXPENSE_TYPES;
  protected readonly modes = PAYMENT_MODES;
  protected readonly titleCase = titleCase;
  protected readonly saving = signal(false);

  protected readonly form = inject(FormBuilder).nonNullable.group({
    type: ['', Validators.required],
    montant: [0, [Validators.required, Validators.min(0)]],
    mode_paiement: ['especes', Validators.required],
    beneficiaire: [''],
    reference_piece: [''],
    description: [''],
    date: [todayIso(), Validators.required],
    boutique_id: [storedBoutiqueId() ?? '', Validators.required],
  });
  protected readonly value = toSignal(this.form.valueChanges, { initialValue: this.form.getRawValue() });
  protected readonly valid = toSignal(this.form.statusChanges, { initialValue: this.form.status });

  protected link(path: string): string {
    return natureLink(path, this.natureLoader.currentNature()?.slug);
  }

  ngOnInit(): void {
    if (!this.id) return;
    this.busy.show('Traitement en cours...');
    this.expenseService
      .getExpense(this.id)
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (e) =>
          this.form.patchValue({
            type: e.type,
            montant: expenseAmount(e),
            mode_paiement: e.mode_paiement || 'especes',
            beneficiaire: e.beneficiaire ?? '',
            reference_piece: e.reference_piece ?? '',
            description: e.description ?? '',
            date: e.date,
          }),
        error: () => {
          this.toastr.error('Erreur lors du chargement de la dépense');
          this.router.navigateByUrl(this.link('expenses'));
        },
      });
  }

  protected submit(): void {
    if (this.form.invalid || this.saving()) return;
    const expense = this.form.getRawValue() as Expense;
    const request: Observable<unknown> = this.id
      ? this.expenseService.updateExpense(this.id, expense)
      : this.expenseService.createExpense(expense);
    this.saving.set(true);
    this.busy.show('Traitement en cours...');
    request
      .pipe(
        finalize(() => {
          this.saving.set(false);
          this.busy.hide();
        }),
      )
      .subscribe({
        next: () => {
          this.toastr.success(this.id ? 'Dépense mise à jour' : 'Dépense créée avec succès');
          this.router.navigateByUrl(this.link('expenses/list'));
        },
        error: () => this.toastr.error(this.id ? 'Erreur lors de la mise à jour' : 'Erreur lors de la création'),
      });
  }
}
