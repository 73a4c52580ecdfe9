import { ChangeDetectionStrategy, Component, input, model, output } from '@angular/core';
import { FormsModule } from '@angular/forms';

/** The two date pickers of a period; either change is told at once. */
@Component({
  selector: 'app-period-fields',
  imports: [FormsModule],
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <label class="kv-field">
      <span>{{ fromLabel() }}</span>
      <input
        class="kv-input"
        type="date"
        name="debut"
        [ngModel]="debut()"
        (ngModelChange)="debut.set($event); changed.emit()"
      />
    </label>
    <label class="kv-field">
      <span>{{ toLabel() }}</span>
      <input
        class="kv-input"
        type="date"
        name="fin"
        [ngModel]="fin()"
        (ngModelChange)="fin.set($event); changed.emit()"
      />
    </label>
  `,
  styles: `
    :host {
      display: contents;
    }
  `,
})
export class PeriodFieldsComponent {
  readonly debut = model('');
  readonly fin = model('');
  readonly fromLabel = input('Date Début');
  readonly toLabel = input('Date Fin');
  readonly changed = output();
}
