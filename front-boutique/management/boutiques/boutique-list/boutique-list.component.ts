import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { ApiError } from '../../../core/api/api-error';
import { DataService } from '../../../core/api/data.service';
import { AuthService } from '../../../core/auth/auth.service';
import { Nature } from '../../../core/boutique/boutique.model';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { natureLink } from '../../../core/shell/nature-link';
import { BoutiqueFormComponent } from '../boutique-form/boutique-form.component';
import { BoutiqueRecord, cfa } from '../boutique-form';
import { BoutiquesService, NetworkRow } from '../boutiques.service';

/** The owner's boutiques: cards, take control, add, edit, delete, and the network's figures. */
@Component({
  selector: 'app-boutique-list',
  imports: [RouterLink, BoutiqueFormComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './boutique-list.component.html',
  styleUrl: './boutique-list.component.scss',
})
export class BoutiqueListComponent implements OnInit {
  private readonly boutiquesApi = inject(BoutiquesService);
  private readonly data = inject(DataService);
  private readonly natureLoader = inject(NatureLoaderService);
  private readonly toastr = inject(ToastrService);
  private readonly router = inject(Router);
  /** Opening a boutique with its manager gives the manager role: the owner's alone. */
  protected readonly owner = (inject(AuthService).getRole() ?? '').toLowerCase() === 'admin';

  protected readonly cfa = cfa;
  protected readonly boutiques = signal<BoutiqueRecord[]>([]);
  protected readonly network = signal<NetworkRow[]>([]);
  protected readonly natures = signal<Nature[]>([]);
  protected readonly currentId = signal<string | null>(this.data.getCurrentBoutique().id);
  protected readonly totalRevenue = computed(() => this.network().reduce((sum, r) => sum + (Number(r.revenue) || 0), 0));
  protected readonly totalStaff = computed(() => this.network().reduce((sum, r) => sum + (Number(r.users_count) || 0), 0));

  /** The boutique in the form window: null to add one, undefined when closed. */
  protected readonly editing = signal<BoutiqueRecord | null | undefined>(undefined);
  protected readonly deleting = signal<BoutiqueRecord | null>(null);

  ngOnInit(): void {
    this.load();
    this.boutiquesApi.natureList().subscribe({
      next: (reply) => this.natures.set(Array.isArray(reply) ? reply : Array.isArray(reply?.data) ? reply.data : []),
      error: () => this.natures.set([]),
    });
  }

  protected load(): void {
    this.boutiquesApi.list().subscribe({
      next: (list) => this.boutiques.set(Array.isArray(list) ? (list as BoutiqueRecord[]) : []),
      error: () => this.toastr.error('Impossible de charger les boutiques', 'Erreur'),
    });
    this.boutiquesApi.network().subscribe({
      next: (rows) => this.network.set(Array.isArray(rows) ? (rows as NetworkRow[]) : []),
      error: () => this.network.set([]),
    });
  }

  protected isCurrent(b: BoutiqueRecord): boolean {
    return String(b.id) === this.currentId();
  }

  protected dashboardLink(b: BoutiqueRecord): string {
    return natureLink(`boutiques/${b.id}`, this.natureLoader.getCurrentNature()?.slug);
  }

  protected initializationLink(): string {
    return natureLink('boutiques/initialization', this.natureLoader.getCurrentNature()?.slug);
  }

  protected takeControl(b: BoutiqueRecord): void {
    this.data.setBoutique(String(b.id), b.nom);
    this.currentId.set(String(b.id));
    this.natureLoader.applyBoutiqueTheme(b);
    this.toastr.success(`Direction : ${b.nom}`, 'Accès Boutique');
    this.router.navigateByUrl('/accueil');
  }

  protected onSaved(edited: BoutiqueRecord | null | undefined, reply: BoutiqueRecord | null): void {
    // The boutique in use keeps its stored name and colours in step with its record.
    if (edited && this.isCurrent(edited)) {
      const record = reply ?? edited;
      this.data.setBoutique(String(edited.id), record.nom);
      this.natureLoader.applyBoutiqueTheme(record);
    }
    this.editing.set(undefined);
    this.load();
  }

  protected confirmDelete(): void {
    const b = this.deleting();
    if (!b) return;
    this.deleting.set(null);
    this.boutiquesApi.remove(b.id).subscribe({
      next: () => {
        this.toastr.success('Boutique supprimée avec succès', 'Succès');
        this.load();
      },
      error: (failure: unknown) => {
        const reply = failure instanceof ApiError ? (failure.body as { message?: string } | null) : null;
        this.toastr.error(reply?.message || 'Erreur lors de la suppression', 'Erreur');
      },
    });
  }
}
