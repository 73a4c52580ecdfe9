import { Injectable, inject, signal } from '@angular/core';
import { NgxSpinnerService } from 'ngx-spinner';

/** The full-screen busy overlay of the root component, with its French caption. */
@Injectable({ providedIn: 'root' })
export class BusyOverlayService {
  private readonly spinner = inject(NgxSpinnerService);
  readonly caption = signal('Chargement...');

  show(caption = 'Chargement...'): void {
    this.caption.set(caption);
    this.spinner.show();
  }

  hide(): void {
    this.spinner.hide();
  }
}
