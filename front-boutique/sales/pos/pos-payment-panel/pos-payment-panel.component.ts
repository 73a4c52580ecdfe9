import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, inject, output, signal } from '@angular/core';
import { FormsModule, ReactiveFormsModule } from '@angular/forms';
import { KeptValueDirective } from '../../shared/kept-value/kept-value.directive';
import { AMOUNT_PRESETS, PAYMENT_METHODS, PERCENT_PRESETS } from '../payment';
import { PAYMENT_PICTURES } from '../payment-pictures';
import { PaymentStore } from '../payment.store';
import { PosCartStore } from '../pos-cart.store';

/** Customer, sale date, global discount, net total, payment method and amounts, and the two posting buttons. */
@Component({
  selector: 'app-pos-payment-panel',
  imports: [DecimalPipe, DatePipe, FormsModule, ReactiveFormsModule, KeptValueDirective],
  templateUrl: './pos-payment-panel.component.html',
  styleUrl: './pos-payment-panel.component.scss',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PosPaymentPanelComponent {
  protected readonly cart = inject(PosCartStore);
  protected readonly payment = inject(PaymentStore);

  protected readonly paymentMethods = PAYMENT_METHODS;
  protected readonly paymentPictures = PAYMENT_PICTURES;
  protected readonly amountPresets = AMOUNT_PRESETS;
  protected readonly percentPresets = PERCENT_PRESETS;
  protected readonly showDatePicker = signal(false);

  /** "Valider la Transaction". */
  readonly validate = output<void>();
  /** " Générer Devis / Pro-forma ". */
  readonly proforma = output<void>();
}
