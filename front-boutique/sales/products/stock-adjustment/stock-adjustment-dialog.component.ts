import { DecimalPipe } from '@angular/common';
import { Component, OnInit, inject, input, output } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { Produit, categorieNom, prixAchatOf, prixVenteOf, referenceOf, stockQuantite } from '../product.model';
import { ADJUSTMENT_REASONS, adjustmentGap, stepCount } from './stock-adjustment';

/** Physical count of one product: sets its stock to what is really on the shelf. */
@Component({
  selector: 'app-stock-adjustment-dialog',
  imports: [DecimalPipe, FormsModule],
  templateUrl: './stock-adjustment-dialog.component.html',
  styleUrl: './stock-adjustment-dialog.component.scss',
})
export class StockAdjustmentDialogComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly toastr = inject(ToastrService);

  readonly produit = input.required<Produit>();
  readonly unitLabel = input('Unités');
  readonly closed = output<void>();
  /** The counted quantity, once the backend accepted it. */
  readonly adjusted = output<number>();

  protected readonly reasons = ADJUSTMENT_REASONS;
  protected readonly referenceOf = referenceOf;
  protected readonly categorieNom = categorieNom;
  protected theorique = 0;
  protected prixAchat = 0;
  protected prixVente = 0;
  protected counted = 0;
  protected motif = ADJUSTMENT_REASONS[0].value;
  protected note = '';
  protected sending = false;

  ngOnInit(): void {
    const p = this.produit();
    this.theorique = stockQuantite(p);
    this.prixAchat = prixAchatOf(p);
    this.prixVente = prixVenteOf(p);
    this.counted = this.theorique;
  }

  protected get gap() {
    return adjustmentGap(this.theorique, Number(this.counted) || 0, this.prixAchat);
  }

  protected step(delta: number): void {
    this.counted = stepCount(this.counted, delta);
  }

  protected abs(n: number): number {
    return Math.abs(n);
  }

  protected save(): void {
    const counted = Number(this.counted);
    if (this.counted === null || Number.isNaN(counted) || counted < 0) {
      this.toastr.error('La quantité physique constatée ne peut pas être négative.', 'Validation');
      return;
    }
    this.sending = true;
    const body = {
      produit_id: this.produit().id,
      quantite_physique: counted,
      motif: this.motif,
      note: this.note.trim() || null,
    };
    this.data
      .add<{ message?: string }>(EndpointCatalogue.STOCKS_ADJUSTMENT, body)
      .subscribe({
        next: (reply) => {
          this.sending = false;
          this.toastr.success(reply?.message || 'Stock régularisé avec succès !', 'Succès');
          this.adjusted.emit(counted);
        },
        error: () => {
          this.sending = false;
          this.toastr.error('Erreur lors de la régularisation du stock.', 'Erreur');
        },
      });
  }
}
