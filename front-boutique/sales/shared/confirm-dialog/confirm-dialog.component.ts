import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';

/** A question before a destructive or irreversible action, with the screen's own button texts. */
@Component({
  selector: 'app-kv-confirm-dialog',
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <div class="kv-modal-overlay">
      <div class="kv-modal" role="alertdialog" [attr.aria-label]="title()">
        <h3>{{ title() }}</h3>
        <p>{{ message() }}</p>
        <div class="kv-modal-actions">
          <button type="button" class="kv-btn" (click)="cancelled.emit()">{{ cancelLabel() }}</button>
          <button type="button" class="kv-btn" [class.kv-btn-danger]="danger()" [class.kv-btn-primary]="!danger()" (click)="confirmed.emit()">
            {{ confirmLabel() }}
          </button>
        </div>
      </div>
    </div>
  `,
})
export class ConfirmDialogComponent {
  readonly title = input.required<string>();
  readonly message = input.required<string>();
  readonly cancelLabel = input('Annuler');
  readonly confirmLabel = input('Confirmer');
  readonly danger = input(false);
  readonly confirmed = output<void>();
  readonly cancelled = output<void>();
}
