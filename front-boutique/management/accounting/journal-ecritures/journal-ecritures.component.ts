import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { ExportService } from '../../../sales/documents/export.service';
import { PagerComponent } from '../../../sales/shared/pager/pager.component';
import { SOURCE_LABELS, entriesOf, setFilters, statementFileName } from '../accounting';
import { Compte, Ecriture, Journal } from '../accounting.model';
import { ComptaApiService } from '../accounting.service';
import { BooksHeaderComponent } from '../books-header/books-header.component';
import { PeriodFieldsComponent } from '../period-fields/period-fields.component';
import { BooksPrintHeaderComponent } from '../print-header/print-header.component';
import { EcritureFormComponent } from './ecriture-form.component';

/** The general journal: entries with their lines, filtered by journal, dates and voucher or label, paged by the backend. */
@Component({
  selector: 'app-journal-ecritures',
  imports: [
    DatePipe,
    DecimalPipe,
    FormsModule,
    PagerComponent,
    BooksPrintHeaderComponent,
    EcritureFormComponent,
    BooksHeaderComponent,
    PeriodFieldsComponent,
  ],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './journal-ecritures.component.html',
  styleUrl: './journal-ecritures.component.scss',
})
export class JournalEcrituresComponent implements OnInit {
  private readonly comptaApi = inject(ComptaApiService);
  private readonly exporter = inject(ExportService);
  private readonly toastr = inject(ToastrService);

  protected readonly sources = SOURCE_LABELS;
  protected readonly ecritures = signal<Ecriture[]>([]);
  protected readonly journaux = signal<Journal[]>([]);
  protected readonly comptes = signal<Compte[]>([]);
  protected readonly page = signal(1);
  protected readonly lastPage = signal(1);
  protected readonly entering = signal(false);
  protected journalId: number | null = null;
  protected dateDebut = '';
  protected dateFin = '';
  protected search = '';

  ngOnInit(): void {
    this.comptaApi.getJournaux().subscribe({ next: (j) => this.journaux.set(j ?? []) });
    this.comptaApi.getComptes({}).subscribe({ next: (c) => this.comptes.set(c ?? []) });
    this.load(1);
  }

  protected load(page = 1): void {
    this.comptaApi
      .getEcritures({
        journal_id: this.journalId,
        date_debut: this.dateDebut,
        date_fin: this.dateFin,
        search: this.search,
        page,
      })
      .subscribe({
        next: (reply) => {
          this.ecritures.set(entriesOf(reply));
          this.page.set(Array.isArray(reply) ? 1 : (reply?.current_page ?? page));
          this.lastPage.set(Array.isArray(reply) ? 1 : (reply?.last_page ?? 1));
        },
        error: () => this.toastr.error('Erreur lors du chargement des écritures.'),
      });
  }

  protected closeForm(saved: boolean): void {
    this.entering.set(false);
    if (saved) this.load(1);
  }

  protected exportPdf(): void {
    void this.exporter.downloadPdf(
      'journal',
      0,
      statementFileName('journal', this.dateDebut, this.dateFin),
      setFilters({
        start_date: this.dateDebut,
        end_date: this.dateFin,
        journal_id: this.journalId,
        search: this.search,
      }),
    );
  }
}
