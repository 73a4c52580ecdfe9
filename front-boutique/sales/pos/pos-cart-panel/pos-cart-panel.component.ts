import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, inject, output } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { KeptValueDirective } from '../../shared/kept-value/kept-value.directive';
import { CartLine, PosProduct, lineTotal, stockOf } from '../pos-cart';
import { PosCartStore } from '../pos-cart.store';

/** The cart's lines with their quantity, unit discount and mark-up fields. */
@Component({
  selector: 'app-pos-cart-panel',
  imports: [DecimalPipe, KeptValueDirective],
  templateUrl: './pos-cart-panel.component.html',
  styleUrl: './pos-cart-panel.component.scss',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PosCartPanelComponent {
  protected readonly cart = inject(PosCartStore);
  private readonly toastr = inject(ToastrService);
  protected readonly lineTotal = lineTotal;
  protected readonly stockOf = stockOf;

  /** The plus button of a line: one more unit, as a click on the product's row. */
  readonly pick = output<PosProduct>();
  /** "Vider": the screen asks for confirmation first. */
  readonly empty = output<void>();

  protected onQuantityChange(p: PosProduct, quantity: unknown): void {
    if (this.cart.setQuantity(p, quantity) === 'clamped') {
      this.toastr.warning(`Stock insuffisant. Disponible : ${stockOf(p)}`);
    }
  }

  protected onDiscountChange(line: CartLine, amount: unknown): void {
    this.cart.setLineDiscount(line, amount);
  }

  protected onSurplusChange(line: CartLine, amount: unknown): void {
    this.cart.setLineSurplus(line, amount);
  }
}
