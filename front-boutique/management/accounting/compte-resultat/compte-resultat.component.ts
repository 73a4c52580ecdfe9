import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { ExportService } from '../../../sales/documents/export.service';
import { setFilters, statementFileName } from '../accounting';
import { IncomeStatement } from '../accounting.model';
import { ComptaApiService } from '../accounting.service';
import { BooksHeaderComponent } from '../books-header/books-header.component';
import { PeriodFieldsComponent } from '../period-fields/period-fields.component';
import { AmountTableComponent } from '../amount-table/amount-table.component';
import { BooksPrintHeaderComponent } from '../print-header/print-header.component';

/** The income statement of a period: charges, income and the net result. */
@Component({
  selector: 'app-compte-resultat',
  imports: [DecimalPipe, AmountTableComponent, BooksPrintHeaderComponent, BooksHeaderComponent, PeriodFieldsComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './compte-resultat.component.html',
  styleUrl: '../statement.scss',
})
export class CompteResultatComponent implements OnInit {
  private readonly comptaApi = inject(ComptaApiService);
  private readonly exporter = inject(ExportService);
  private readonly toastr = inject(ToastrService);

  protected readonly statement = signal<IncomeStatement | null>(null);
  protected readonly abs = Math.abs;
  protected dateDebut = '';
  protected dateFin = '';

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.comptaApi.getCompteResultat({ date_debut: this.dateDebut, date_fin: this.dateFin }).subscribe({
      next: (s) => this.statement.set(s),
      error: () => this.toastr.error('Erreur lors du calcul du Compte de Résultat.'),
    });
  }

  protected exportPdf(): void {
    void this.exporter.downloadPdf(
      'compte_resultat',
      0,
      statementFileName('compte-resultat', this.dateDebut, this.dateFin),
      setFilters({ start_date: this.dateDebut, end_date: this.dateFin }),
    );
  }

  protected print(): void {
    window.print();
  }
}
