import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { ExportService } from '../../../sales/documents/export.service';
import { ledgerBalance, setFilters, statementFileName } from '../accounting';
import { Compte, LedgerAccount } from '../accounting.model';
import { ComptaApiService } from '../accounting.service';
import { BooksHeaderComponent } from '../books-header/books-header.component';
import { PeriodFieldsComponent } from '../period-fields/period-fields.component';
import { BooksPrintHeaderComponent } from '../print-header/print-header.component';

/** The general ledger: each account's lines with the running balance. */
@Component({
  selector: 'app-grand-livre',
  imports: [DatePipe, DecimalPipe, FormsModule, BooksPrintHeaderComponent, BooksHeaderComponent, PeriodFieldsComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './grand-livre.component.html',
  styleUrl: '../statement.scss',
})
export class GrandLivreComponent implements OnInit {
  private readonly comptaApi = inject(ComptaApiService);
  private readonly exporter = inject(ExportService);
  private readonly toastr = inject(ToastrService);

  protected readonly comptes = signal<Compte[]>([]);
  protected readonly accounts = signal<LedgerAccount[]>([]);
  protected readonly balance = ledgerBalance;
  protected compteId: number | null = null;
  protected dateDebut = '';
  protected dateFin = '';

  ngOnInit(): void {
    this.comptaApi.getComptes({}).subscribe({ next: (c) => this.comptes.set(c ?? []) });
    this.load();
  }

  private filters() {
    return {
      date_debut: this.dateDebut,
      date_fin: this.dateFin,
      compte_id: this.compteId,
    };
  }

  protected load(): void {
    this.comptaApi.getGrandLivre(this.filters()).subscribe({
      next: (accounts) => this.accounts.set(accounts ?? []),
      error: () => this.toastr.error('Erreur lors du chargement du Grand Livre.'),
    });
  }

  protected exportPdf(): void {
    void this.exporter.downloadPdf(
      'grand_livre',
      0,
      statementFileName('grand-livre', this.dateDebut, this.dateFin),
      setFilters({
        start_date: this.dateDebut,
        end_date: this.dateFin,
        compte_id: this.compteId,
      }),
    );
  }
}
