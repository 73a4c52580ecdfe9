import { ChangeDetectionStrategy, Component, input } from '@angular/core';

/** The heading of a books screen: the system badge, title and subtitle, and the screen's buttons projected beside them. */
@Component({
  selector: 'app-books-header',
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <header class="kv-page-header">
      <div>
        <span class="kv-books-badge">{{ badge() }}</span>
        <h1>{{ title() }}</h1>
        <p class="kv-muted">{{ subtitle() }}</p>
      </div>
      <div class="kv-books-actions"><ng-content /></div>
    </header>
  `,
  styleUrl: '../statement.scss',
})
export class BooksHeaderComponent {
  readonly badge = input(' Système UEMOA • SYSCOHADA Révisé ');
  readonly title = input.required<string>();
  readonly subtitle = input.required<string>();
}
