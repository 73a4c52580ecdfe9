import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { formatDisplayNumber } from '../../format/display-number';
import { ShellState } from '../shell-state';
import { BackupService, BackupStats, backupFileName, saveFile } from './backup.service';

/** The SQL backup dialog: it reads the database's figures as it opens and downloads the export on demand. */
@Component({
  selector: 'div[app-backup-dialog]',
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './backup-dialog.component.html',
  styleUrl: './backup-dialog.component.scss',
  host: { '(click)': 'close()' },
})
export class BackupDialogComponent {
  private readonly state = inject(ShellState);
  private readonly backup = inject(BackupService);
  private readonly toastr = inject(ToastrService);

  protected readonly stats = signal<BackupStats | null>(null);
  protected readonly loading = signal(true);
  protected readonly downloading = signal(false);
  protected readonly formatNumber = formatDisplayNumber;

  constructor() {
    // A failure only ends the loading: the rows stay hidden and the download may still be tried.
    this.backup.getStats().subscribe({
      next: (stats) => {
        this.stats.set(stats);
        this.loading.set(false);
      },
      error: () => this.loading.set(false),
    });
  }

  protected close(): void {
    this.state.backupOpen.set(false);
  }

  protected download(): void {
    this.downloading.set(true);
    this.backup.downloadSql().subscribe({
      next: (content) => {
        saveFile(content, backupFileName());
        this.downloading.set(false);
        this.toastr.success('Sauvegarde de la base de données téléchargée avec succès !', 'Sécurité des Données');
      },
      error: () => {
        this.downloading.set(false);
        this.toastr.error('Erreur lors de la génération de la sauvegarde', 'Erreur');
      },
    });
  }
}
