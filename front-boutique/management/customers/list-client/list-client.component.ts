import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { ApiError } from '../../../core/api/api-error';
import { DataService } from '../../../core/api/data.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { natureLink } from '../../../core/shell/nature-link';
import { PagerComponent } from '../../../sales/shared/pager/pager.component';
import { pageCount, pageSlice } from '../../../sales/shared/paging';
import { ClientFormComponent } from '../client-form/client-form.component';
import { ClientReminderComponent } from '../client-reminder/client-reminder.component';
import { ClientSheetComponent } from '../client-sheet/client-sheet.component';
import { CustomerChip, DEFAULT_TIER_COLOUR, filterCustomers, keyFigures, monogram, softColour } from '../customer-directory';
import { Customer, CustomerForm, emptyForm, formOf } from '../customer.model';
import { CustomersService } from '../customers.service';
import { DEFAULT_COUNTRY_CODE } from '../reminder';

/** The boutique's customer directory: key figures, chips, search, form, 360° sheet and reminders. */
@Component({
  selector: 'app-list-client',
  imports: [DecimalPipe, FormsModule, RouterLink, PagerComponent, ClientFormComponent, ClientSheetComponent, ClientReminderComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './list-client.component.html',
  styleUrl: './list-client.component.scss',
})
export class ListClientComponent implements OnInit {
  private readonly customers = inject(CustomersService);
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly router = inject(Router);
  private readonly natureLoader = inject(NatureLoaderService);

  protected readonly monogram = monogram;
  protected readonly softColour = softColour;

  protected readonly all = signal<Customer[]>([]);
  protected readonly chip = signal<CustomerChip>('all');
  protected readonly search = signal('');
  protected readonly page = signal(1);
  protected readonly boutiqueNom = signal<string | null>(null);
  protected readonly countryCode = signal(DEFAULT_COUNTRY_CODE);

  protected readonly figures = computed(() => keyFigures(this.all()));
  protected readonly filtered = computed(() => filterCustomers(this.all(), this.chip(), this.search()));
  protected readonly pages = computed(() => Math.max(1, pageCount(this.filtered().length)));
  protected readonly rows = computed(() => pageSlice(this.filtered(), this.page()));

  protected readonly editing = signal<CustomerForm | null>(null);
  protected readonly viewing = signal<Customer | null>(null);
  protected readonly reminding = signal<Customer | null>(null);
  protected readonly deleting = signal<Customer | null>(null);

  protected link(path: string): string {
    return natureLink(path, this.natureLoader.getCurrentNature()?.slug);
  }

  ngOnInit(): void {
    const boutiqueId = this.data.getCurrentBoutique().id;
    if (boutiqueId) {
      this.customers.boutique(boutiqueId).subscribe({
        next: (b) => {
          this.boutiqueNom.set(b?.nom ?? null);
          if (b?.indicatif_pays) this.countryCode.set(b.indicatif_pays);
        },
        error: () => undefined,
      });
    }
    this.load();
  }

  protected load(): void {
    this.busy.show('Chargement du portefeuille clients...');
    this.customers.list().subscribe({
      next: (list) => {
        this.busy.hide();
        this.all.set(Array.isArray(list) ? (list as Customer[]) : []);
        this.page.set(1);
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur lors du chargement des clients');
      },
    });
  }

  protected setChip(chip: CustomerChip): void {
    this.chip.set(chip);
    this.page.set(1);
  }

  protected onSearch(text: string): void {
    this.search.set(text);
    this.page.set(1);
  }

  protected goTo(n: number): void {
    if (n >= 1 && n <= this.pages()) this.page.set(n);
  }

  protected tierColour(c: Customer): string {
    return c.tier_color || DEFAULT_TIER_COLOUR;
  }

  protected create(): void {
    this.editing.set(emptyForm());
  }

  protected edit(c: Customer): void {
    this.viewing.set(null);
    this.editing.set(formOf(c));
  }

  protected onSaved(): void {
    this.editing.set(null);
    this.load();
  }

  protected openInvoice(venteId: number): void {
    this.viewing.set(null);
    this.router.navigateByUrl(this.link(`clients/facture/${venteId}`));
  }

  protected remindFromSheet(c: Customer): void {
    this.viewing.set(null);
    this.reminding.set(c);
  }

  protected confirmDelete(): void {
    const c = this.deleting();
    if (!c) return;
    this.customers.remove(c.id).subscribe({
      next: () => {
        this.deleting.set(null);
        this.toastr.success('Client supprimé avec succès');
        this.load();
      },
      error: (failure: unknown) => {
        this.deleting.set(null);
        const reply = failure instanceof ApiError ? (failure.body as { message?: string } | null) : null;
        this.toastr.error(reply?.message || 'Impossible de supprimer ce client');
      },
    });
  }
}
