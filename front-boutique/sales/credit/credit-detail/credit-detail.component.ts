import { DatePipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { ActivatedRoute, Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { AuthService } from '../../../core/auth/auth.service';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { ExportService } from '../../documents/export.service';
import { frenchDay, frenchLongDay } from '../../history/historique/journal';
import { invoiceLink } from '../../history/invoice-route';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { PagerComponent } from '../../shared/pager/pager.component';
import { pageCount, pageSlice } from '../../shared/paging';
import { SaleDossier, SaleMovement } from '../credit.model';
import { CreditService } from '../credit.service';
import { DossierPrintComponent } from './dossier-print.component';
import { dossierCustomer, figuresOf } from './dossier';
import { RepaymentDialogComponent } from './repayment-dialog.component';
import { PersonCellComponent } from '../../shared/person-cell/person-cell.component';

const MOVES_PER_PAGE = 5;

type Tab = 'articles' | 'versements' | 'stock';

/** One sale's dossier: state, lines, payments, stock movements, repayment, conversion, statement. */
@Component({
  selector: 'app-credit-detail',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [DatePipe, RouterLink, PagerComponent, ConfirmDialogComponent, RepaymentDialogComponent, DossierPrintComponent, PersonCellComponent],
  templateUrl: './credit-detail.component.html',
  styleUrl: './credit-detail.component.scss',
})
export class CreditDetailComponent implements OnInit {
  private readonly credit = inject(CreditService);
  private readonly toastr = inject(ToastrService);
  private readonly route = inject(ActivatedRoute);
  private readonly router = inject(Router);
  private readonly auth = inject(AuthService);
  protected readonly exporter = inject(ExportService);

  protected readonly n = formatDisplayNumber;
  protected readonly longDay = frenchLongDay;
  protected readonly shortDay = frenchDay;
  protected readonly id = this.route.snapshot.paramMap.get('id') ?? '';
  protected readonly dossier = signal<SaleDossier | null>(null);
  protected readonly moves = signal<SaleMovement[]>([]);
  protected readonly tab = signal<Tab>('articles');
  protected readonly movesPage = signal(1);
  protected readonly repaying = signal(false);
  protected readonly confirmingConversion = signal(false);
  protected readonly invoiceOf = signal<number | string | null>(null);
  protected readonly openedAt = new Date();

  protected readonly figures = computed(() => {
    const d = this.dossier();
    return d ? figuresOf(d) : null;
  });
  protected readonly customer = computed(() => {
    const d = this.dossier();
    return d ? dossierCustomer(d) : null;
  });
  protected readonly movesRows = computed(() => pageSlice(this.moves(), this.movesPage(), MOVES_PER_PAGE));
  protected readonly movesPages = computed(() => pageCount(this.moves().length, MOVES_PER_PAGE));
  protected readonly mayConvert = this.auth.hasRole(['gestionnaire', 'vendeur']);

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.credit.dossier(this.id).subscribe({
      next: (d) => {
        this.dossier.set(d && typeof d === 'object' ? d : null);
        this.credit.movements(this.id).subscribe({
          next: (list) => this.moves.set(list),
          error: (err) => console.error(err),
        });
      },
      error: () => this.toastr.error('Erreur de chargement des détails du dossier'),
    });
  }

  protected documentType(): 'proforma' | 'recu_credit' | 'bordereau' {
    const d = this.dossier();
    if (this.figures()?.proforma) return 'proforma';
    return d?.type_paiement === 'credit' ? 'recu_credit' : 'bordereau';
  }

  protected print(): void {
    this.exporter.printPdf(this.documentType(), Number(this.id));
  }

  protected download(): void {
    const d = this.dossier();
    const day = (d?.date_vente ?? '').slice(0, 10);
    this.exporter.downloadPdf(this.documentType(), Number(this.id), `${this.documentType()}_${this.id}_${day}.pdf`);
  }

  protected repaid(): void {
    this.repaying.set(false);
    this.load();
  }

  protected convert(): void {
    this.confirmingConversion.set(false);
    this.credit.convert(this.id).subscribe({
      next: (reply) => {
        this.toastr.success('Bordereau converti en vente avec succès !');
        this.load();
        if (reply?.factID) this.invoiceOf.set(reply.venteID ?? this.id);
      },
      error: () => this.toastr.error('Erreur lors de la conversion'),
    });
  }

  protected openInvoice(): void {
    const saleId = this.invoiceOf();
    this.invoiceOf.set(null);
    if (saleId !== null) this.router.navigate(invoiceLink(this.auth, saleId));
  }

  protected moveLabel(m: SaleMovement): string {
    return m.sens === 'entree' || m.type === 'ajout' ? 'Retour / Ajustement' : 'Sortie Vente';
  }
}
