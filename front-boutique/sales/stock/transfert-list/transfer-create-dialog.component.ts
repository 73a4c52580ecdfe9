import { ChangeDetectionStrategy, Component, OnInit, computed, inject, input, output, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { Produit, stockQuantite } from '../../products/product.model';
import { StockService } from '../stock.service';
import { Partner, Transfer } from '../transfer.model';
import { DraftLine, draftError, draftSummary, emptyLine, transferRequest, validLines, withProduct } from './transfer-draft';

/** A new transfer: destination, lines checked against the catalogue's stock, note. */
@Component({
  selector: 'app-transfer-create-dialog',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [FormsModule],
  templateUrl: './transfer-create-dialog.component.html',
  styleUrl: './transfer-create-dialog.component.scss',
})
export class TransferCreateDialogComponent implements OnInit {
  private readonly stock = inject(StockService);
  private readonly toastr = inject(ToastrService);

  readonly partners = input.required<Partner[]>();
  readonly catalogue = input.required<Produit[]>();
  readonly financial = input(false);
  readonly reloadPartners = output<void>();
  readonly closed = output<void>();
  readonly sent = output<Transfer | undefined>();

  protected readonly n = formatDisplayNumber;
  protected readonly stockQuantite = stockQuantite;
  protected readonly destination = signal<number | null>(null);
  protected readonly lines = signal<DraftLine[]>([emptyLine()]);
  protected note = '';
  protected readonly sending = signal(false);
  protected readonly summary = computed(() => draftSummary(this.lines()));
  protected readonly canSend = computed(() => !this.sending() && !!this.destination() && validLines(this.lines()).length > 0);

  ngOnInit(): void {
    if (!this.partners().length) this.reloadPartners.emit();
  }

  protected partnerLabel(p: Partner): string {
    return [p.nom, p.adresse ? `— ${p.adresse}` : '', p.telephone ? `(${p.telephone})` : ''].filter(Boolean).join(' ');
  }

  protected addLine(): void {
    this.lines.update((l) => [...l, emptyLine()]);
  }

  protected removeLine(index: number): void {
    if (this.lines().length === 1) {
      this.toastr.warning('Un transfert doit comporter au moins un article.', 'Attention');
      return;
    }
    this.lines.update((l) => l.filter((_, i) => i !== index));
  }

  protected chooseProduct(index: number, id: unknown): void {
    const p = this.catalogue().find((c) => c.id === Number(id));
    this.lines.update((l) => l.map((line, i) => (i === index ? withProduct(line, p) : line)));
  }

  protected setQuantity(index: number, value: unknown): void {
    const q = Number(value);
    this.lines.update((l) => l.map((line, i) => (i === index ? { ...line, quantite: Number.isFinite(q) ? q : 0 } : line)));
  }

  protected save(): void {
    const error = draftError(this.destination(), this.lines());
    if (error) {
      this.toastr.error(error.text, error.title);
      return;
    }
    this.sending.set(true);
    this.stock.send(transferRequest(this.destination()!, this.note, this.lines())).subscribe({
      next: (reply) => {
        this.sending.set(false);
        this.toastr.success('Transfert inter-boutiques validé avec succès !', 'Succès');
        this.sent.emit(reply?.transfert);
      },
      error: () => {
        this.sending.set(false);
        this.toastr.error("Une erreur est survenue lors de l'enregistrement du transfert.", 'Erreur');
      },
    });
  }
}
