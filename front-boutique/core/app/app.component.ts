import { DOCUMENT } from '@angular/common';
import { ChangeDetectionStrategy, Component, DestroyRef, OnInit, inject } from '@angular/core';
import { RouterOutlet } from '@angular/router';
import { NgxSpinnerComponent } from 'ngx-spinner';
import { ToastrService } from 'ngx-toastr';
import { BusyOverlayService } from '../feedback/busy-overlay.service';
import { DesktopHostService } from '../host/desktop-host.service';
import { NetworkService } from '../offline/network.service';
import { observeDialogs } from './dialog-observer';

@Component({
  selector: 'app-root',
  imports: [RouterOutlet, NgxSpinnerComponent],
  // Checked on every zone turn: the screens below set plain fields after replies.
  changeDetection: ChangeDetectionStrategy.Eager,
  template: `
    <router-outlet />
    <ngx-spinner bdColor="rgba(248, 249, 252, 0.85)" size="medium" color="#7f4bfe" type="ball-clip-rotate" [fullScreen]="true">
      <p class="kv-busy-caption">{{ busy.caption() }}</p>
    </ngx-spinner>
  `,
  styles: `
    .kv-busy-caption {
      margin-top: 4.5rem;
      color: #334155;
      font-weight: 600;
    }
  `,
})
export class AppComponent implements OnInit {
  protected readonly busy = inject(BusyOverlayService);
  private readonly host = inject(DesktopHostService);
  private readonly network = inject(NetworkService);
  private readonly toastr = inject(ToastrService);
  private readonly document = inject(DOCUMENT);
  private readonly destroyRef = inject(DestroyRef);

  ngOnInit(): void {
    // In the background: the first screen must not wait for the update server.
    void this.checkForUpdate();
    this.network.checkInitialStatus();
    this.destroyRef.onDestroy(observeDialogs(this.document));
  }

  private async checkForUpdate(): Promise<void> {
    if (!this.host.isPresent) return;
    try {
      const update = await this.host.checkForUpdate();
      if (!update) return;
      console.log(`Update found: ${update.version}`);
      this.toastr.info(`Mise à jour disponible: ${update.version}`, 'Mise à jour');
      await this.host.downloadAndInstall(update);
      this.toastr.success('Mise à jour installée. Redémarrage requis.', 'Succès');
    } catch {
      this.toastr.error('Erreur de verification de nouvelle mise a jour');
    }
  }
}
