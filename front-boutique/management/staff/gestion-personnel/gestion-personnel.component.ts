import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { AuthService } from '../../../core/auth/auth.service';
import { roleLabel } from '../../../core/auth/roles';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { natureLink } from '../../../core/shell/nature-link';
import { StaffUser } from '../staff.model';
import { StaffService } from '../staff.service';
import { isAdministrator, mayActOn, permissionLabels, visibleStaff } from '../staff-rules';

/** The staff accounts: role, delegated permissions, status, and the actions the signed-in user may take. */
@Component({
  selector: 'app-gestion-personnel',
  imports: [RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './gestion-personnel.component.html',
  styleUrl: './gestion-personnel.component.scss',
})
export class GestionPersonnelComponent implements OnInit {
  private readonly staff = inject(StaffService);
  private readonly auth = inject(AuthService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly natureLoader = inject(NatureLoaderService);

  private readonly role = this.auth.getRole();
  private readonly all = signal<StaffUser[]>([]);
  protected readonly loaded = signal(false);
  protected readonly users = computed(() => visibleStaff(this.all(), this.auth.getUserId(), this.role));
  protected readonly deleting = signal<StaffUser | null>(null);
  protected readonly canCreate = isAdministrator(this.role);
  /** The account form is the administrators' screen. */
  protected readonly canEdit = isAdministrator(this.role);
  protected readonly permissionLabels = permissionLabels;
  protected readonly roleLabel = roleLabel;

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.busy.show('Chargement du personnel...');
    this.staff.list().subscribe({
      next: (list) => {
        this.busy.hide();
        this.all.set(Array.isArray(list) ? (list as StaffUser[]) : []);
        this.loaded.set(true);
      },
      error: () => {
        this.busy.hide();
        this.loaded.set(true);
        this.toastr.error('Erreur lors de la récupération des utilisateurs', 'Erreur');
      },
    });
  }

  protected link(path: string): string {
    return natureLink(path, this.natureLoader.getCurrentNature()?.slug);
  }

  protected mayAct(user: StaffUser): boolean {
    return mayActOn(this.role, this.auth.getBoutiqueId(), user);
  }

  protected roleClass(user: StaffUser): string {
    const role = (user.role ?? '').toLowerCase();
    return role === 'admin' || role === 'admin1' ? 'kv-role-admin' : role === 'vendeur' ? 'kv-role-seller' : role === 'comptable' ? 'kv-role-accountant' : 'kv-role-other';
  }

  protected initial(user: StaffUser): string {
    return (user.name ?? '').trim().charAt(0).toUpperCase() || 'U';
  }

  protected toggle(user: StaffUser): void {
    if (!this.mayAct(user)) return;
    this.staff.toggleStatus(user.id).subscribe({
      next: (reply) => {
        if (reply?.message) this.toastr.success(reply.message, 'Succès');
        this.load();
      },
      error: () => this.toastr.error('Erreur lors de la mise à jour du statut', 'Erreur'),
    });
  }

  protected confirmDelete(): void {
    const user = this.deleting();
    if (!user) return;
    this.deleting.set(null);
    this.staff.remove(user.id).subscribe({
      next: (reply: { message?: string; deleted?: boolean }) => {
        // An account with sales is blocked instead: the backend says so.
        this.toastr.success(reply?.deleted === false && reply.message ? reply.message : 'Compte utilisateur supprimé avec succès', 'Succès');
        this.load();
      },
      error: () => this.toastr.error('Erreur lors de la suppression du compte', 'Erreur'),
    });
  }
}
