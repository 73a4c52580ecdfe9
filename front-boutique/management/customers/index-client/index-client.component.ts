import { ChangeDetectionStrategy, Component } from '@angular/core';
import { RouterOutlet } from '@angular/router';

/** The customer area's frame above its directory and ranking. */
@Component({
  selector: 'app-index-client',
  imports: [RouterOutlet],
  // Hosts an outlet: the screens below it must be checked on every zone turn.
  changeDetection: ChangeDetectionStrategy.Eager,
  template: `
    <header class="kv-crm-frame">
      <div>
        <h2>Relation Client</h2>
        <p>Gestion et suivi de la clientèle boutique</p>
      </div>
      <span class="kv-crm-badge"><i class="bi bi-people"></i> Espace Ventes & Clients </span>
    </header>
    <router-outlet />
  `,
  styles: `
    .kv-crm-frame {
      display: flex;
      justify-content: space-between;
      align-items: center;
      gap: 1rem;
      padding: 1rem 1.5rem 0;
    }
    .kv-crm-frame h2 {
      margin: 0;
      font-size: 1.05rem;
      font-weight: 800;
    }
    .kv-crm-frame p {
      margin: 0.15rem 0 0;
      color: var(--kv-text-muted);
      font-size: 0.85rem;
    }
    .kv-crm-badge {
      font-size: 0.75rem;
      font-weight: 700;
      padding: 0.3rem 0.75rem;
      border-radius: 999px;
      background: var(--kv-accent-soft);
      color: var(--kv-accent);
    }
  `,
})
export class IndexClientComponent {}
