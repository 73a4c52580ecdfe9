import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { ActivatedRoute, Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { finalize } from 'rxjs';
import { CurrentBoutiqueStore } from '../../../core/boutique/current-boutique.store';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { BoutiqueStats } from '../dashboard.model';
import { DashboardService } from '../dashboard.service';

/** Two-letter upper-case monogram of a product name. */
export function monogram(nom: string | null | undefined): string {
  return (nom ?? '').trim().slice(0, 2).toUpperCase();
}

/** The figures of one boutique of the network, from which the owner can take control of it. */
@Component({
  selector: 'app-boutique-dashboard',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './boutique-dashboard.component.html',
  styleUrl: './boutique-dashboard.component.scss',
})
export class BoutiqueDashboardComponent implements OnInit {
  private readonly api = inject(DashboardService);
  private readonly store = inject(CurrentBoutiqueStore);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly router = inject(Router);

  private readonly id = inject(ActivatedRoute).snapshot.paramMap.get('id') ?? '';
  protected readonly stats = signal<BoutiqueStats | null>(null);
  protected readonly monogram = monogram;

  ngOnInit(): void {
    this.busy.show('Analyse des données...');
    this.api
      .boutiqueStats(this.id)
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (stats) => this.stats.set(stats),
        error: () => this.toastr.error('Impossible de charger les statistiques', 'Erreur'),
      });
  }

  protected takeControl(): void {
    const boutique = this.stats()?.boutique;
    if (!boutique) return;
    this.store.select(boutique.id, boutique.nom);
    this.toastr.success(`Direction : ${boutique.nom}`, 'Accès Boutique');
    this.router.navigateByUrl('/accueil');
  }
}
