import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, input, output, signal } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { DEFAULT_TIER_COLOUR, monogram } from '../customer-directory';
import { Customer, CustomerSheet } from '../customer.model';
import { CustomersService } from '../customers.service';

type SheetTab = 'ventes' | 'paiements' | 'infos';

/** The 360° sheet: opens at once with the row's summary, then shows the sales, repayments and legal data. */
@Component({
  selector: 'app-client-sheet',
  imports: [DatePipe, DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './client-sheet.component.html',
  styleUrl: './client-sheet.component.scss',
})
export class ClientSheetComponent implements OnInit {
  private readonly customers = inject(CustomersService);
  private readonly toastr = inject(ToastrService);

  readonly customer = input.required<Customer>();
  readonly closed = output<void>();
  readonly edit = output<Customer>();
  readonly invoice = output<number>();
  readonly remind = output<Customer>();

  protected readonly monogram = monogram;
  protected readonly sheet = signal<CustomerSheet | null>(null);
  protected readonly loading = signal(true);
  protected readonly tab = signal<SheetTab>('ventes');

  ngOnInit(): void {
    this.customers.sheet(this.customer().id).subscribe({
      next: (sheet) => {
        this.sheet.set(sheet);
        this.loading.set(false);
      },
      error: () => {
        this.loading.set(false);
        this.toastr.error('Impossible de charger la fiche 360° du client');
      },
    });
  }

  /** The sheet's record once loaded, the row's until then. */
  protected get client(): Customer {
    return this.sheet()?.client ?? this.customer();
  }

  protected get headerColour(): string {
    return this.client.tier_color || '#7f4bfe';
  }

  protected statusClass(statut: string): string {
    return statut === 'payee' || statut === 'validee' ? 'success' : 'warning';
  }

  protected readonly defaultColour = DEFAULT_TIER_COLOUR;
}
