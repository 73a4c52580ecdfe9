import { DecimalPipe } from '@angular/common';
import { Component, OnInit, inject, input, output, signal } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { Produit } from '../product.model';
import { Availability, Filiale, availabilityCopyText } from './availability';

/** Where else in the network an out-of-stock product can be found, to send the customer there. */
@Component({
  selector: 'app-availability-dialog',
  imports: [DecimalPipe],
  templateUrl: './availability-dialog.component.html',
  styleUrl: './availability-dialog.component.scss',
})
export class AvailabilityDialogComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly toastr = inject(ToastrService);

  readonly produit = input.required<Produit>();
  readonly unitLabel = input('Unités');
  readonly closed = output<void>();

  protected readonly loading = signal(true);
  protected readonly reply = signal<Availability | null>(null);
  protected readonly copied = signal<number | null>(null);

  ngOnInit(): void {
    const url = EndpointCatalogue.PRODUITS_DISPONIBILITES_FILIALES(this.produit().id);
    this.data
      .getAll<Availability>(url)
      .subscribe({
        next: (r) => {
          this.reply.set(r);
          this.loading.set(false);
        },
        error: () => {
          this.loading.set(false);
          this.toastr.error('Impossible de récupérer le stock des autres filiales');
        },
      });
  }

  protected async copy(f: Filiale): Promise<void> {
    const text = availabilityCopyText(this.reply()?.produit?.nom ?? this.produit().nom, f);
    const copied = navigator.clipboard
      ? await navigator.clipboard.writeText(text).then(
          () => true,
          () => false,
        )
      : false;
    if (copied) {
      this.toastr.success('Coordonnées de la filiale copiées pour le client !');
      this.copied.set(f.boutique_id);
      setTimeout(() => this.copied.set(null), 3500);
    } else {
      this.toastr.info(`${f.nom} : ${f.adresse ?? ''} (Tél: ${f.telephone ?? ''})`);
    }
  }
}
