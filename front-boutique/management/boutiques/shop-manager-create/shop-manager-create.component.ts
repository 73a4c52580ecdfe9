import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { ApiError } from '../../../core/api/api-error';
import { Nature } from '../../../core/boutique/boutique.model';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { natureLink } from '../../../core/shell/nature-link';
import { BoutiqueStyleComponent } from '../boutique-style/boutique-style.component';
import { BoutiqueForm, EMAIL_OK, NAME_OK, emptyBoutiqueForm } from '../boutique-form';
import { BoutiquesService } from '../boutiques.service';

/** "Initialiser avec Gérant": a new boutique and its manager's account in one step. */
@Component({
  selector: 'app-shop-manager-create',
  imports: [FormsModule, RouterLink, BoutiqueStyleComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './shop-manager-create.component.html',
  styleUrl: './shop-manager-create.component.scss',
})
export class ShopManagerCreateComponent implements OnInit {
  private readonly boutiques = inject(BoutiquesService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly router = inject(Router);
  private readonly natureLoader = inject(NatureLoaderService);

  protected readonly natures = signal<Nature[]>([]);
  protected boutique: BoutiqueForm = emptyBoutiqueForm([]);
  protected manager = { name: '', email: '', password: '', confirmation: '' };
  protected readonly showPasswords = signal(false);
  protected readonly saving = signal(false);
  protected readonly touched = new Set<string>();

  protected readonly nameOk = NAME_OK;

  protected listLink(): string {
    return natureLink('boutiques', this.natureLoader.getCurrentNature()?.slug);
  }

  ngOnInit(): void {
    this.boutiques.natureList().subscribe({
      next: (reply) => {
        const list = Array.isArray(reply) ? reply : Array.isArray(reply?.data) ? reply.data : [];
        this.natures.set(list);
        if (!this.boutique.nature_id) this.boutique.nature_id = emptyBoutiqueForm(list).nature_id;
      },
      error: () => this.natures.set([]),
    });
  }

  protected get emailOk(): boolean {
    return !!this.manager.email && EMAIL_OK(this.manager.email);
  }

  protected get passwordsMatch(): boolean {
    return this.manager.password === this.manager.confirmation;
  }

  protected get valid(): boolean {
    return (
      NAME_OK(this.boutique.nom) &&
      !!this.boutique.nature_id &&
      !!this.manager.name.trim() &&
      this.emailOk &&
      this.manager.password.length >= 6 &&
      !!this.manager.confirmation &&
      this.passwordsMatch
    );
  }

  protected submit(): void {
    if (!this.valid) return;
    const body = {
      boutique: { ...this.boutique, nature_id: Number(this.boutique.nature_id), email: this.manager.email },
      manager: { name: this.manager.name, email: this.manager.email, password: this.manager.password, telephone: this.boutique.telephone },
    };
    this.saving.set(true);
    this.busy.show('Création de la boutique en cours...');
    this.boutiques.openWithManager(body).subscribe({
      next: () => {
        this.busy.hide();
        this.saving.set(false);
        this.toastr.success('Boutique et Gérant créés avec succès', 'Succès');
        this.router.navigateByUrl(this.listLink());
      },
      error: (failure: unknown) => {
        this.busy.hide();
        this.saving.set(false);
        const reply = failure instanceof ApiError ? (failure.body as { message?: string } | null) : null;
        this.toastr.error(reply?.message || 'Erreur lors de la création', 'Erreur');
      },
    });
  }
}
