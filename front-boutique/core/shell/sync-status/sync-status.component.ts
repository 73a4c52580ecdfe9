import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { RouterLink } from '@angular/router';
import { NetworkService } from '../../offline/network.service';
import { OfflineSyncService } from '../../offline/offline-sync.service';
import { ShellSession } from '../shell-session';

/** The connection chip, the button that sends the operations kept offline, and the refused sales. */
@Component({
  selector: 'div[app-sync-status]',
  imports: [RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './sync-status.component.html',
  styleUrl: './sync-status.component.scss',
})
export class SyncStatusComponent {
  private readonly offlineSync = inject(OfflineSyncService);
  protected readonly session = inject(ShellSession);

  protected readonly online = toSignal(inject(NetworkService).isOnline$, { initialValue: navigator.onLine });
  protected readonly pendingCount = this.offlineSync.pendingCount;
  protected readonly refusedCount = this.offlineSync.refusedCount;
  protected readonly syncing = this.offlineSync.isSyncing;

  protected syncNow(): void {
    void this.offlineSync.syncNow(false);
  }
}
