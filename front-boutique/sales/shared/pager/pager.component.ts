import { ChangeDetectionStrategy, Component, computed, input, output } from '@angular/core';

/** " Précédent ", the page numbers and " Suivant ", shown when there is more than one page. */
@Component({
  selector: 'app-kv-pager',
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    @if (pages().length > 1) {
      <nav class="kv-pager" aria-label="Pagination">
        <button type="button" class="kv-pager-btn" [disabled]="page() === 1" (click)="go(page() - 1)">Précédent</button>
        @for (n of pages(); track n) {
          <button type="button" class="kv-pager-btn" [class.active]="n === page()" (click)="go(n)">
            {{ n }}
          </button>
        }
        <button type="button" class="kv-pager-btn" [disabled]="page() === pages().length" (click)="go(page() + 1)">Suivant</button>
      </nav>
    }
  `,
  styles: `
    .kv-pager {
      display: flex;
      flex-wrap: wrap;
      gap: 0.35rem;
      justify-content: center;
      padding: 0.75rem 0;
    }
    .kv-pager-btn {
      min-width: 2.2rem;
      padding: 0.35rem 0.7rem;
      border-radius: 8px;
      border: 1px solid var(--kv-border);
      background: var(--kv-surface);
      cursor: pointer;
      font-weight: 600;
    }
    .kv-pager-btn.active {
      background: var(--kv-accent);
      border-color: var(--kv-accent);
      color: #fff;
    }
    .kv-pager-btn:disabled {
      opacity: 0.45;
      cursor: not-allowed;
    }
  `,
})
export class PagerComponent {
  readonly page = input.required<number>();
  readonly count = input.required<number>();
  readonly pageChange = output<number>();
  protected readonly pages = computed(() => Array.from({ length: this.count() }, (_, i) => i + 1));

  protected go(n: number): void {
    if (n >= 1 && n <= this.count() && n !== this.page()) this.pageChange.emit(n);
  }
}
