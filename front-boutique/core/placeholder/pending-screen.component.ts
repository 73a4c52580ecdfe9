import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { ActivatedRoute, RouterOutlet } from '@angular/router';
import { map } from 'rxjs';

/**
 * Stands in for a screen whose own component is not built yet, so that every address of the
 * route table already leads somewhere. Holds an outlet for the containers that have children.
 */
@Component({
  selector: 'app-pending-screen',
  imports: [RouterOutlet],
  // Hosts an outlet: the screens below it must be checked on every zone turn.
  changeDetection: ChangeDetectionStrategy.Eager,
  template: `
    @if (!hasChildren) {
      <section class="kv-pending">
        <i class="bi bi-cone-striped" aria-hidden="true"></i>
        <h2>Écran en préparation</h2>
        <p>Cet écran sera disponible dans une prochaine version.</p>
        <code>{{ screen() }}</code>
      </section>
    }
    <router-outlet />
  `,
  styles: `
    .kv-pending {
      margin: 3rem auto;
      max-width: 32rem;
      padding: 2rem;
      text-align: center;
      border-radius: 1rem;
      background: var(--kv-surface, #fff);
      border: 1px dashed var(--kv-primary-300, #c4b5fd);
      color: var(--kv-text-muted, #64748b);
    }
    .kv-pending i {
      font-size: 2.5rem;
      color: var(--kv-accent, #6b3afd);
    }
    .kv-pending h2 {
      margin: 0.75rem 0 0.25rem;
      font-size: 1.25rem;
      color: var(--kv-text, #0f172a);
    }
    .kv-pending code {
      font-size: 0.8rem;
    }
  `,
})
export class PendingScreenComponent {
  private readonly route = inject(ActivatedRoute);
  protected readonly hasChildren = !!this.route.routeConfig?.children?.length;
  protected readonly screen = toSignal(this.route.data.pipe(map((d) => String(d['screen'] ?? ''))), {
    initialValue: '',
  });
}
