import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormBuilder, ReactiveFormsModule, Validators } from '@angular/forms';
import { ActivatedRoute, Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { AuthService } from '../../../core/auth/auth.service';
import { PermissionKeys, PermissionMap, roleLabel } from '../../../core/auth/roles';
import { Boutique } from '../../../core/boutique/boutique.model';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { natureLink } from '../../../core/shell/nature-link';
import { StaffAccountRequest } from '../staff.model';
import { StaffService } from '../staff.service';
import { DELEGATED_PERMISSIONS, formPermissions, isOwner, roleChoices } from '../staff-rules';

/** Creates a staff account or changes one: role, boutique, password and, for the owner, the delegated permissions. */
@Component({
  selector: 'app-user-create',
  imports: [ReactiveFormsModule, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './user-create.component.html',
  styleUrl: './user-create.component.scss',
})
export class UserCreateComponent implements OnInit {
  private readonly staff = inject(StaffService);
  private readonly auth = inject(AuthService);
  private readonly route = inject(ActivatedRoute);
  private readonly router = inject(Router);
  private readonly toastr = inject(ToastrService);
  private readonly natureLoader = inject(NatureLoaderService);
  private readonly fb = inject(FormBuilder).nonNullable;

  protected readonly permissions = DELEGATED_PERMISSIONS;
  protected readonly owner = isOwner(this.auth.getRole());
  protected readonly roles = signal(roleChoices(this.auth.getRole()));
  protected readonly boutiques = signal<Boutique[]>([]);
  protected readonly saving = signal(false);
  protected readonly editId = this.route.snapshot.paramMap.get('id');

  protected readonly form = this.fb.group({
    name: ['', Validators.required],
    email: ['', [Validators.required, Validators.email]],
    password: ['', this.editId ? [Validators.minLength(6)] : [Validators.required, Validators.minLength(6)]],
    role: ['vendeur', Validators.required],
    boutique_id: ['', Validators.required],
    permissions: this.fb.group(formPermissions(null) as Record<string, boolean>),
  });
  protected readonly valid = toSignal(this.form.statusChanges, { initialValue: this.form.status });

  protected listLink(): string {
    return natureLink('users/list', this.natureLoader.getCurrentNature()?.slug);
  }

  ngOnInit(): void {
    this.staff.boutiques().subscribe({
      next: (list) => this.boutiques.set(Array.isArray(list) ? (list as Boutique[]) : []),
      error: () => this.boutiques.set([]),
    });
    // An accountant sees the turnover by default: the box follows the role choice.
    this.form.controls.role.valueChanges.subscribe((role) => {
      if (role === 'comptable') this.form.controls.permissions.controls[PermissionKeys.viewCA].setValue(true);
    });
    if (this.editId) this.loadAccount(this.editId);
  }

  private loadAccount(id: string): void {
    this.staff.get(id).subscribe({
      next: (user) => {
        // An account whose role the user may not give keeps it, shown as it is.
        const role = (user.role ?? 'vendeur').toLowerCase();
        if (!this.roles().some((r) => r.value === role)) this.roles.update((list) => [{ value: role, label: roleLabel(role) }, ...list]);
        this.form.patchValue({
          name: user.name ?? '',
          email: user.email ?? '',
          role,
          boutique_id: user.boutique_id === null || user.boutique_id === undefined ? '' : String(user.boutique_id),
        });
        this.form.controls.permissions.setValue(formPermissions(user) as Record<string, boolean>);
      },
      error: () => {
        this.toastr.error('Utilisateur non trouvé', 'Erreur');
        this.router.navigateByUrl(this.listLink());
      },
    });
  }

  protected submit(): void {
    if (this.form.invalid) return;
    const v = this.form.getRawValue();
    const body: StaffAccountRequest = { name: v.name, email: v.email, role: v.role, boutique_id: Number(v.boutique_id) };
    if (v.password) body.password = v.password;
    // Only the owner grants permissions; the server refuses them from anyone else.
    if (this.owner) body.permissions = v.permissions as PermissionMap;
    this.saving.set(true);
    const request = this.editId ? this.staff.update(this.editId, body) : this.staff.create(body);
    request.subscribe({
      next: () => {
        this.saving.set(false);
        this.toastr.success(this.editId ? 'Compte et permissions mis à jour' : 'Utilisateur créé avec succès', 'Succès');
        this.router.navigateByUrl(this.listLink());
      },
      error: () => {
        this.saving.set(false);
        this.toastr.error("Erreur lors de l'enregistrement", 'Erreur');
      },
    });
  }
}
