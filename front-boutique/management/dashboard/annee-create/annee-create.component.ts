import { DatePipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { finalize } from 'rxjs';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { AnneeVente } from '../dashboard.model';
import { DashboardService } from '../dashboard.service';

/** The fiscal years: creation (active at once), activation toggle and deletion. */
@Component({
  selector: 'app-annee-create',
  imports: [DatePipe, FormsModule, ConfirmDialogComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './annee-create.component.html',
  styleUrl: './annee-create.component.scss',
})
export class AnneeCreateComponent implements OnInit {
  private readonly api = inject(DashboardService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);

  protected readonly annees = signal<AnneeVente[]>([]);
  protected readonly annee = signal<number | null>(new Date().getFullYear());
  protected readonly deleting = signal<AnneeVente | null>(null);

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.busy.show('Chargement des périodes...');
    this.api
      .annees()
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({ next: (list) => this.annees.set(Array.isArray(list) ? list : []), error: () => undefined });
  }

  protected create(): void {
    const annee = this.annee();
    if (annee === null || annee === undefined || String(annee) === '') return;
    this.api.createAnnee(Number(annee)).subscribe({
      next: () => {
        this.toastr.success('Année ajoutée avec succès', 'Succès');
        this.load();
      },
      error: () => this.toastr.error("Erreur lors de l'ajout", 'Erreur'),
    });
  }

  protected toggle(year: AnneeVente): void {
    this.api.toggleAnnee(year.id).subscribe({
      next: () => {
        this.toastr.success('Statut mis à jour', 'Succès');
        this.load();
      },
      error: () => this.toastr.error('Erreur lors de la mise à jour', 'Erreur'),
    });
  }

  protected confirmDelete(): void {
    const year = this.deleting();
    if (!year) return;
    this.deleting.set(null);
    this.api.deleteAnnee(year.id).subscribe({
      next: () => {
        this.toastr.success('Exercice annuel supprimé avec succès', 'Succès');
        this.load();
      },
      error: () => this.toastr.error("Erreur lors de la suppression de l'exercice", 'Erreur'),
    });
  }
}
