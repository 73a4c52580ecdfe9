import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { ExportService } from '../../../sales/documents/export.service';
import { setFilters, sheetGap, statementFileName } from '../accounting';
import { BalanceSheet, SheetLine } from '../accounting.model';
import { ComptaApiService } from '../accounting.service';
import { BooksHeaderComponent } from '../books-header/books-header.component';
import { PeriodFieldsComponent } from '../period-fields/period-fields.component';
import { AmountRow, AmountTableComponent } from '../amount-table/amount-table.component';
import { BooksPrintHeaderComponent } from '../print-header/print-header.component';

const rows = (lines: SheetLine[] | undefined): AmountRow[] =>
  (lines ?? []).map((l) => ({
    numero: l.numero,
    libelle: l.libelle,
    montant: l.net,
  }));

interface SheetBlock {
  title: string;
  rows: AmountRow[];
  empty: string;
}

/** The assets column, then the liabilities column, each in three blocks. */
const columns = (b: BalanceSheet | null): SheetBlock[][] => [
  [
    {
      title: ' Actif Immobilisé (Classe 2) ',
      rows: rows(b?.actif.immobilise),
      empty: 'Aucune immobilisation enregistrée.',
    },
    {
      title: ' Actif Circulant (Stocks & Créances) ',
      rows: rows(b?.actif.circulant),
      empty: 'Aucun actif circulant enregistré.',
    },
    {
      title: ' Trésorerie - Actif (Banques, Caisses) ',
      rows: rows(b?.actif.tresorerie),
      empty: 'Aucune trésorerie active enregistrée.',
    },
  ],
  [
    { title: ' Capitaux Propres & Résultat ', rows: rows(b?.passif.capitaux), empty: 'Aucun capital enregistré.' },
    {
      title: ' Passif Circulant (Dettes Fournisseurs & Tiers) ',
      rows: rows(b?.passif.circulant),
      empty: 'Aucune dette circulante enregistrée.',
    },
    {
      title: ' Trésorerie - Passif (Découverts bancaires) ',
      rows: rows(b?.passif.tresorerie),
      empty: 'Aucun découvert ou concours bancaire.',
    },
  ],
];

/** The balance sheet of a period: uses against resources, and whether they balance. */
@Component({
  selector: 'app-bilan',
  imports: [DecimalPipe, AmountTableComponent, BooksPrintHeaderComponent, BooksHeaderComponent, PeriodFieldsComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './bilan.component.html',
  styleUrl: '../statement.scss',
})
export class BilanComponent implements OnInit {
  private readonly comptaApi = inject(ComptaApiService);
  private readonly exporter = inject(ExportService);
  private readonly toastr = inject(ToastrService);

  protected readonly bilan = signal<BalanceSheet | null>(null);
  protected readonly gap = computed(() => sheetGap(this.bilan()?.actif.total ?? 0, this.bilan()?.passif.total ?? 0));
  protected readonly columns = computed(() => columns(this.bilan()));
  protected dateDebut = '';
  protected dateFin = '';

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.comptaApi.getBilan({ date_debut: this.dateDebut, date_fin: this.dateFin }).subscribe({
      next: (b) => this.bilan.set(b),
      error: () => this.toastr.error('Erreur lors du calcul du Bilan.'),
    });
  }

  protected exportPdf(): void {
    void this.exporter.downloadPdf(
      'bilan',
      0,
      statementFileName('bilan', this.dateDebut, this.dateFin),
      setFilters({ start_date: this.dateDebut, end_date: this.dateFin }),
    );
  }
}
