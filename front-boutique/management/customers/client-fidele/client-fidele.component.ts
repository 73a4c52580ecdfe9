import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { natureLink } from '../../../core/shell/nature-link';
import { monogram, rankingTierColour, softColour } from '../customer-directory';
import { Customer } from '../customer.model';
import { CustomersService } from '../customers.service';
import { barWidth, podium } from '../loyalty-ranking';

/** The ten best buyers: a podium of three and the full table. */
@Component({
  selector: 'app-client-fidele',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './client-fidele.component.html',
  styleUrl: './client-fidele.component.scss',
})
export class ClientFideleComponent implements OnInit {
  private readonly customers = inject(CustomersService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly natureLoader = inject(NatureLoaderService);

  protected readonly monogram = monogram;
  protected readonly tierColour = rankingTierColour;
  protected readonly softColour = softColour;
  protected readonly barWidth = barWidth;

  protected readonly ranking = signal<Customer[]>([]);
  protected readonly podium = computed(() => podium(this.ranking()));

  protected link(path: string): string {
    return natureLink(path, this.natureLoader.getCurrentNature()?.slug);
  }

  ngOnInit(): void {
    this.busy.show('Calcul du classement de fidélité...');
    this.customers.ranking().subscribe({
      next: (list) => {
        this.busy.hide();
        this.ranking.set(Array.isArray(list) ? (list as Customer[]) : []);
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur lors du chargement des clients fidèles');
      },
    });
  }
}
