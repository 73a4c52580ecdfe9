import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, input, output, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { Customer, CustomerSale } from '../customer.model';
import { CustomersService } from '../customers.service';
import { DEFAULT_COUNTRY_CODE, defaultReminder, unpaidCreditSales, whatsappLink, whatsappNumber } from '../reminder';

/** The WhatsApp payment reminder: the unpaid invoices, an editable text, and the click-to-chat link. */
@Component({
  selector: 'app-client-reminder',
  imports: [DatePipe, DecimalPipe, FormsModule],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './client-reminder.component.html',
  styleUrl: './client-reminder.component.scss',
})
export class ClientReminderComponent implements OnInit {
  private readonly customers = inject(CustomersService);
  private readonly toastr = inject(ToastrService);

  readonly customer = input.required<Customer>();
  readonly boutiqueNom = input<string | null>(null);
  readonly countryCode = input(DEFAULT_COUNTRY_CODE);
  readonly closed = output<void>();

  protected readonly loading = signal(true);
  protected readonly invoices = signal<CustomerSale[]>([]);
  protected message = '';

  ngOnInit(): void {
    const c = this.customer();
    this.customers.sheet(c.id).subscribe({
      next: (sheet) => {
        this.invoices.set(unpaidCreditSales(Array.isArray(sheet?.ventes) ? sheet.ventes : []));
        this.message = sheet?.whatsapp_message || this.fallback();
        this.loading.set(false);
      },
      error: () => {
        this.message = this.fallback();
        this.loading.set(false);
      },
    });
  }

  private fallback(): string {
    const c = this.customer();
    return defaultReminder(c.nom, Number(c.total_dette ?? 0), this.boutiqueNom());
  }

  protected send(): void {
    const number = whatsappNumber(this.customer().telephone, this.countryCode());
    if (!number) {
      this.toastr.warning('Numéro de téléphone introuvable');
      return;
    }
    window.open(whatsappLink(number, this.message), '_blank', 'noopener');
    this.closed.emit();
  }
}
