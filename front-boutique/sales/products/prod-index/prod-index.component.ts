import { Component, OnInit, inject } from '@angular/core';
import { RouterLink, RouterLinkActive, RouterOutlet } from '@angular/router';
import { AuthService } from '../../../core/auth/auth.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';

/** The catalogue section: the managers' tab bar above the child screen. */
@Component({
  selector: 'app-prod-index',
  imports: [RouterOutlet, RouterLink, RouterLinkActive],
  template: `
    @if (showTabs) {
      <nav class="kv-tabs">
        <a routerLink="list" routerLinkActive="active"><i class="bi bi-grid"></i> Catalogue </a>
        <a routerLink="new" routerLinkActive="active"><i class="bi bi-plus-circle"></i> Ajouter </a>
        <a routerLink="categories" routerLinkActive="active"><i class="bi bi-tags"></i> Catégories </a>
        <a routerLink="reappro" routerLinkActive="active"><i class="bi bi-box-seam"></i> Réappro </a>
      </nav>
    }
    <router-outlet />
  `,
  styles: `
    .kv-tabs {
      display: flex;
      gap: 0.35rem;
      padding: 1rem 1.5rem 0;
      flex-wrap: wrap;
    }
    .kv-tabs a {
      padding: 0.5rem 1rem;
      border-radius: 10px;
      text-decoration: none;
      color: var(--kv-text-muted);
      font-weight: 600;
      border: 1px solid transparent;
    }
    .kv-tabs a:hover {
      background: var(--kv-surface-2);
    }
    .kv-tabs a.active {
      background: var(--kv-surface);
      color: var(--kv-accent);
      border-color: var(--kv-border);
      box-shadow: var(--kv-shadow);
    }
  `,
})
export class ProdIndexComponent implements OnInit {
  private readonly auth = inject(AuthService);
  private readonly busy = inject(BusyOverlayService);
  protected readonly showTabs = ['admin', 'gestionnaire'].includes((this.auth.getRole() ?? '').toLowerCase());

  ngOnInit(): void {
    this.busy.show('Accès au module produit...');
    setTimeout(() => this.busy.hide(), 1000);
  }
}
