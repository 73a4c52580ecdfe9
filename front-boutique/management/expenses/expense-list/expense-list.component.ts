import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { finalize } from 'rxjs';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { natureLink } from '../../../core/shell/nature-link';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { PagerComponent } from '../../../sales/shared/pager/pager.component';
import { Expense, expenseAmount, modeBadge, titleCase } from '../expense';
import { ExpenseService } from '../expense.service';

/** The boutique's expenses, paged by the backend, with deletion. */
@Component({
  selector: 'app-expense-list',
  imports: [DatePipe, DecimalPipe, RouterLink, PagerComponent, ConfirmDialogComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './expense-list.component.html',
  styleUrl: './expense-list.component.scss',
})
export class ExpenseListComponent implements OnInit {
  private readonly expenseService = inject(ExpenseService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly natureLoader = inject(NatureLoaderService);

  protected readonly expenses = signal<Expense[]>([]);
  protected readonly page = signal(1);
  protected readonly lastPage = signal(1);
  protected readonly deleting = signal<Expense | null>(null);
  protected readonly modeBadge = modeBadge;
  protected readonly titleCase = titleCase;
  protected readonly amount = expenseAmount;

  ngOnInit(): void {
    this.load(1);
  }

  protected link(path: string): string {
    return natureLink(path, this.natureLoader.currentNature()?.slug);
  }

  protected load(page: number): void {
    this.busy.show('Chargement des dépenses...');
    this.expenseService
      .getExpenses(page)
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (reply) => {
          this.expenses.set(reply?.data ?? []);
          this.page.set(reply?.current_page ?? page);
          this.lastPage.set(reply?.last_page ?? 1);
        },
        error: () => this.toastr.error('Erreur lors du chargement des dépenses'),
      });
  }

  protected confirmDelete(): void {
    const expense = this.deleting();
    this.deleting.set(null);
    if (!expense?.id) return;
    this.expenseService.deleteExpense(expense.id).subscribe({
      next: () => {
        this.toastr.success('Dépense supprimée avec succès');
        this.load(1);
      },
      error: () => this.toastr.error('Erreur lors de la suppression'),
    });
  }
}
