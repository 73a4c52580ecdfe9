import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

/** A customer or debtor in a list: initials, name (or the list's word for nobody) and a second line. */
@Component({
  selector: 'app-kv-person',
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <span class="kv-initial">{{ initials() }}</span>
    <div>
      <strong>{{ name() || unknown() }}</strong>
      <div class="kv-muted">{{ detail() || noDetail() }}</div>
    </div>
  `,
  styles: `
    :host { display: flex; gap: 0.6rem; align-items: center; }
    .kv-initial {
      flex: none; width: 2.1rem; height: 2.1rem; border-radius: 50%; display: grid; place-items: center;
      background: var(--kv-accent-soft); color: var(--kv-accent); font-weight: 700; text-transform: uppercase;
    }
    .kv-muted { color: var(--kv-text-muted); }
  `,
})
export class PersonCellComponent {
  readonly name = input<string | null | undefined>(null);
  readonly detail = input<string | null | undefined>(null);
  readonly unknown = input('Client');
  /** The second line (a phone, a count), and what it reads when there is none. */
  readonly noDetail = input('Sans numéro');
  /** How many letters of the name stand in for a picture. */
  readonly letters = input(1);

  protected readonly initials = computed(() => (this.name() || this.unknown()).slice(0, this.letters()));
}
