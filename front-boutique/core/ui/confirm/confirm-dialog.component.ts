import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';

/** The confirmation window of a destructive action: its title, the projected text, " Annuler " and the action. */
@Component({
  selector: 'app-kv-confirm',
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <div class="kv-modal-overlay">
      <div class="kv-modal" role="dialog" [attr.aria-label]="title()">
        <h3>{{ title() }}</h3>
        <p><ng-content /></p>
        <div class="kv-confirm-actions">
          <button type="button" class="kv-btn" (click)="cancelled.emit()">Annuler</button>
          <button type="button" class="kv-btn kv-btn-danger" (click)="confirmed.emit()">{{ action() }}</button>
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
  readonly action = input('Supprimer');
  readonly confirmed = output<void>();
  readonly cancelled = output<void>();
}
