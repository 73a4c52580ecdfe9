import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { ExportService } from '../../../sales/documents/export.service';
import { setFilters, statementFileName } from '../accounting';
import { TrialBalance } from '../accounting.model';
import { ComptaApiService } from '../accounting.service';
import { BooksHeaderComponent } from '../books-header/books-header.component';
import { PeriodFieldsComponent } from '../period-fields/period-fields.component';
import { BooksPrintHeaderComponent } from '../print-header/print-header.component';

/** The six-column trial balance of a period. */
@Component({
  selector: 'app-balance-generale',
  imports: [DecimalPipe, BooksPrintHeaderComponent, BooksHeaderComponent, PeriodFieldsComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './balance-generale.component.html',
  styleUrl: '../statement.scss',
})
export class BalanceGeneraleComponent implements OnInit {
  private readonly comptaApi = inject(ComptaApiService);
  private readonly exporter = inject(ExportService);
  private readonly toastr = inject(ToastrService);

  protected readonly balance = signal<TrialBalance | null>(null);
  protected dateDebut = '';
  protected dateFin = '';

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.comptaApi.getBalance({ date_debut: this.dateDebut, date_fin: this.dateFin }).subscribe({
      next: (balance) => this.balance.set(balance),
      error: () => this.toastr.error('Erreur lors du chargement de la Balance.'),
    });
  }

  protected exportPdf(): void {
    void this.exporter.downloadPdf(
      'balance',
      0,
      statementFileName('balance', this.dateDebut, this.dateFin),
      setFilters({ start_date: this.dateDebut, end_date: this.dateFin }),
    );
  }
}
