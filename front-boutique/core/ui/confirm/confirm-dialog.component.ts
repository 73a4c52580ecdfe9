import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';

/**
 * The question asked before an irreversible or destructive action: its title, the projected text,
 * the cancel button and the action button, both with the screen's own words.
 */
@Component({
  selector: 'app-kv-confirm',
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <div class="kv-modal-overlay">
      <div class="kv-modal" role="alertdialog" [attr.aria-label]="title()">
        <h3>{{ title() }}</h3>
        <p><ng-content /></p>
        <div class="kv-confirm-actions">
          <button type="button" class="kv-btn" (click)="cancelled.emit()">{{ cancelLabel() }}</button>
          <button
            type="button"
            class="kv-btn"
            [class.kv-btn-danger]="danger()"
            [class.kv-btn-primary]="!danger()"
            (click)="confirmed.emit()"
          >
            {{ action() }}
          </button>
        </div>
      </div>
    </div>
  `,
  styles: `
    .kv-confirm-actions {
      display: flex;
      justify-content: flex-end;
      gap: 0.5rem;
      margin-top: 1.25rem;
    }
  `,
})
export class ConfirmDialogComponent {
  readonly title = input.required<string>();
  readonly cancelLabel = input('Annuler');
  readonly action = input('Supprimer');
  /** A destructive action's button is red; a mere choice's is the primary colour. */
  readonly danger = input(true);
  readonly confirmed = output<void>();
  readonly cancelled = output<void>();
}
