import { Injectable, inject } from '@angular/core';
import { ActiveToast, ToastrService } from 'ngx-toastr';
import { BehaviorSubject } from 'rxjs';

const OFFLINE_WARNING = 'Mode Hors-Ligne activé. La caisse reste opérationnelle et synchronisera dès le retour du réseau.';

/** Follows the webview's online flag and tells the cashier when it changes. */
@Injectable({ providedIn: 'root' })
export class NetworkService {
  private readonly toastr = inject(ToastrService);
  private readonly online = new BehaviorSubject<boolean>(typeof navigator === 'undefined' ? true : navigator.onLine);
  private offlineToast: ActiveToast<unknown> | null = null;

  /** Current flag, then every change. */
  readonly isOnline$ = this.online.asObservable();

  constructor() {
    if (typeof window === 'undefined') return;
    window.addEventListener('online', () => this.wentOnline());
    window.addEventListener('offline', () => this.wentOffline());
  }

  get isOnline(): boolean {
    return this.online.value;
  }

  /** Called once at start: warns at once when the page opens without a network. */
  checkInitialStatus(): void {
    if (typeof navigator !== 'undefined' && !navigator.onLine) {
      this.online.next(false);
      this.showOfflineWarning();
    }
  }

  private wentOnline(): void {
    this.closeOfflineWarning();
    this.toastr.success('Connexion Internet rétablie. Vos données se synchronisent.', 'En Ligne', {
      timeOut: 4000,
      progressBar: true,
    });
    this.online.next(true);
  }

  private wentOffline(): void {
    this.online.next(false);
    this.showOfflineWarning();
  }

  private showOfflineWarning(): void {
    this.closeOfflineWarning();
    this.offlineToast = this.toastr.warning(OFFLINE_WARNING, 'Hors-Ligne', {
      timeOut: 6000,
      closeButton: true,
      progressBar: true,
    });
  }

  private closeOfflineWarning(): void {
    if (this.offlineToast) this.toastr.remove(this.offlineToast.toastId);
    this.offlineToast = null;
  }
}
