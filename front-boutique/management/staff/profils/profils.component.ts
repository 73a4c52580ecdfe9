import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormBuilder, ReactiveFormsModule, Validators } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { natureLink } from '../../../core/shell/nature-link';
import { StorageKeys } from '../../../core/storage/storage-keys';
import { StaffService } from '../staff.service';
import { CHART_CLASSES } from './chart-classes';

type ProfileTab = 'profil' | 'uemoa' | 'plan';

/** The signed-in user's own account, the monetary settings of the zone and the chart of accounts. */
@Component({
  selector: 'app-profils',
  imports: [ReactiveFormsModule, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './profils.component.html',
  styleUrl: './profils.component.scss',
})
export class ProfilsComponent implements OnInit {
  private readonly staff = inject(StaffService);
  private readonly auth = inject(AuthService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly natureLoader = inject(NatureLoaderService);
  private readonly fb = inject(FormBuilder).nonNullable;

  protected readonly classes = CHART_CLASSES;
  protected readonly role = this.auth.getRole() || 'Utilisateur';
  protected readonly boutiqueNom = localStorage.getItem(StorageKeys.boutiqueNom) || 'Boutique Principale';
  protected readonly tab = signal<ProfileTab>('profil');
  protected readonly shownName = signal('');
  protected readonly shownEmail = signal('');
  protected readonly saving = signal(false);

  protected readonly form = this.fb.group({
    nom: [''],
    email: ['', [Validators.required, Validators.email]],
    password: ['', Validators.minLength(8)],
  });
  protected readonly status = toSignal(this.form.statusChanges, { initialValue: this.form.status });

  protected link(path: string): string {
    return natureLink(path, this.natureLoader.getCurrentNature()?.slug);
  }

  ngOnInit(): void {
    const id = this.auth.getUserId();
    if (!id) return;
    this.busy.show('Gestion des paramètres...');
    this.staff.profile(id).subscribe({
      next: (p) => {
        this.busy.hide();
        this.form.patchValue({ nom: p.name ?? '', email: p.email ?? '' });
        this.shownName.set(p.name ?? '');
        this.shownEmail.set(p.email ?? '');
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Impossible de charger les données du profil', 'Erreur');
      },
    });
  }

  protected save(): void {
    const id = this.auth.getUserId();
    if (!id || this.form.invalid) return;
    const v = this.form.getRawValue();
    this.saving.set(true);
    this.staff.saveProfile(id, { email: v.email, nom: v.nom, password: v.password }).subscribe({
      next: () => {
        this.saving.set(false);
        this.toastr.success('Profil mis à jour avec succès', 'Succès');
        this.form.controls.password.setValue('');
        this.shownName.set(v.nom || this.shownName());
        this.shownEmail.set(v.email);
      },
      error: () => {
        this.saving.set(false);
        this.toastr.error('Erreur lors de la mise à jour', 'Erreur');
      },
    });
  }
}
