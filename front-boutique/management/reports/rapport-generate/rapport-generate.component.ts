import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { todayIso } from '../../../core/offline/offline-scope';
import { saveFile } from '../../../sales/documents/save-file';
import { RapportService } from '../rapport.service';
import { longDate } from '../rapports';

const LIST = '/rapports';

/** Builds the report of a chosen day (today or before) and downloads its PDF at once. */
@Component({
  selector: 'app-rapport-generate',
  imports: [FormsModule, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './rapport-generate.component.html',
  styleUrl: './rapport-generate.component.scss',
})
export class RapportGenerateComponent {
  private readonly rapportService = inject(RapportService);
  private readonly toastr = inject(ToastrService);
  private readonly router = inject(Router);

  protected readonly today = todayIso();
  protected readonly date = signal(this.today);
  protected readonly generating = signal(false);
  protected readonly period = computed(() => (this.date() ? longDate(this.date()).toUpperCase() : ''));

  protected generate(): void {
    const date = this.date();
    if (!date) {
      this.toastr.warning('Veuillez sélectionner une date');
      return;
    }
    this.generating.set(true);
    this.rapportService.generateRapport(date).subscribe({
      next: (reply) => {
        this.toastr.success(reply?.message || 'Rapport généré avec succès');
        const id = reply?.report?.id;
        if (!id) {
          this.router.navigateByUrl(LIST);
          return;
        }
        this.rapportService.downloadPdf(id).subscribe({
          next: (pdf) => {
            saveFile(pdf, `rapport-${date}.pdf`);
            setTimeout(() => this.router.navigateByUrl(LIST), 1000);
          },
          error: () => {
            this.toastr.error('Rapport généré mais erreur lors du téléchargement automatique');
            this.router.navigateByUrl(LIST);
          },
        });
      },
      error: (err: { message?: string } | null) => {
        this.generating.set(false);
        this.toastr.error(err?.message || 'Erreur lors de la génération du rapport');
      },
    });
  }
}
