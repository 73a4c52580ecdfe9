import { Location } from '@angular/common';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { RouterLink } from '@angular/router';

@Component({
  selector: 'app-error-generale',
  imports: [RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <main class="kv-notfound">
      <div class="kv-notfound-code">404</div>
      <div class="kv-notfound-icon" aria-hidden="true">
        <i class="bi bi-search"></i>
        <span class="kv-notfound-badge"><i class="bi bi-question-lg"></i></span>
      </div>
      <h1>Oups ! Page Introuvable</h1>
      <p> Il semble que la page que vous recherchez n'existe pas ou a été déplacée. </p>
      <div class="kv-notfound-actions">
        <a class="kv-btn kv-btn-primary" routerLink="/accueil"><i class="bi bi-house"></i>Retour à l'Accueil</a>
        <button type="button" class="kv-btn" (click)="back()"><i class="bi bi-arrow-left"></i>Page Précédente</button>
      </div>
    </main>
  `,
  styles: `
    .kv-notfound {
      min-height: 100vh;
      display: flex;
      flex-direction: column;
      align-items: center;
      justify-content: center;
      text-align: center;
      padding: 2rem;
      background: var(--kv-bg);
    }
    .kv-notfound-code {
      font-family: 'Geist', var(--kv-font);
      font-size: clamp(5rem, 18vw, 9rem);
      font-weight: 800;
      line-height: 1;
      color: var(--kv-accent);
      opacity: 0.9;
    }
    .kv-notfound-icon {
      position: relative;
      margin: 1rem 0;
      font-size: 3rem;
      color: var(--kv-text-muted);
    }
    .kv-notfound-badge {
      position: absolute;
      top: -0.2rem;
      right: -0.9rem;
      width: 1.6rem;
      height: 1.6rem;
      border-radius: 50%;
      background: var(--kv-accent);
      color: #fff;
      font-size: 1rem;
      display: flex;
      align-items: center;
      justify-content: center;
    }
    h1 {
      margin: 0.5rem 0;
    }
    p {
      color: var(--kv-text-muted);
      max-width: 28rem;
    }
    .kv-notfound-actions {
      display: flex;
      gap: 0.75rem;
      flex-wrap: wrap;
      justify-content: center;
      margin-top: 1rem;
    }
    .kv-notfound-actions a {
      text-decoration: none;
    }
  `,
})
export class ErrorGeneraleComponent {
  private readonly location = inject(Location);

  protected back(): void {
    this.location.back();
  }
}
