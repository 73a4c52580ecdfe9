import { Injectable, computed, inject, signal } from '@angular/core';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../api/data.service';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { AuthService } from '../auth/auth.service';
import { roleLabel } from '../auth/roles';
import { CurrentBoutiqueStore } from '../boutique/current-boutique.store';
import { NatureLoaderService } from '../boutique/nature-loader.service';
import { StorageKeys } from '../storage/storage-keys';
import { MenuContext, MenuTarget, menuContext, targetPath } from './menu/menu.model';
import { natureLink } from './nature-link';

export interface ShellUser {
  name?: string;
  email?: string;
  permissions?: unknown;
}

const LOGOUT_TOAST = { timeOut: 1500, progressBar: true, positionClass: 'toast-top-center' };

/**
 * Who works in the shell and in which boutique, as its parts show it: the user and role, the
 * menus' context, the boutique's name and colour, the links into the current nature, and the
 * switch of boutique and the logout. One per shell.
 */
@Injectable()
export class ShellSession {
  private readonly router = inject(Router);
  private readonly dataService = inject(DataService);
  private readonly auth = inject(AuthService);
  private readonly natureLoader = inject(NatureLoaderService);
  private readonly boutique = inject(CurrentBoutiqueStore);
  private readonly toastr = inject(ToastrService);

  readonly role = signal((this.auth.getRole() ?? '').toLowerCase());
  readonly user = signal<ShellUser | null>(null);
  readonly boutiqueName = this.boutique.nom;
  /** Bumped when permissions are refreshed, so the menus re-evaluate. */
  private readonly permissionsVersion = signal(0);
  private readonly natureSlug = computed(() => this.boutique.nature()?.slug ?? null);

  readonly menuContext = computed<MenuContext>(() => {
    this.permissionsVersion();
    return menuContext(this.role(), this.natureSlug(), this.auth);
  });

  readonly isAdministrator = computed(() => this.role() === 'admin' || this.role() === 'admin1');
  readonly roleLabel = computed(() => roleLabel(this.role()));
  readonly userInitial = computed(() => {
    const u = this.user();
    return (u?.name?.charAt(0) || u?.email?.charAt(0) || 'U').toUpperCase();
  });

  /** The boutique's own colour when known (boutique record, then the stored accent). */
  private readonly knownBoutiqueColour = computed(() => {
    const main = this.boutique.record()?.couleur_principale;
    if (main && main.trim()) return main;
    const stored = localStorage.getItem(StorageKeys.boutiqueAccent);
    return stored && stored.trim() ? stored : null;
  });
  readonly boutiqueColour = computed(() => this.knownBoutiqueColour() ?? 'var(--kv-accent, #6B3AFD)');

  boutiqueColourOr(fallback: string): string {
    return this.knownBoutiqueColour() ?? fallback;
  }

  /** Loads the signed-in user's record; its permissions replace the stored ones. Failures leave the role shown. */
  loadUser(): void {
    const userId = this.auth.getUserId();
    if (!userId) return;
    this.dataService.getById<ShellUser>(EndpointCatalogue.USER, userId).subscribe({
      next: (record) => {
        this.user.set(record);
        if (record?.permissions) {
          this.auth.setPermissions(record.permissions);
          this.permissionsVersion.update((v) => v + 1);
        }
      },
      error: () => undefined,
    });
  }

  natureLink(path: string): string {
    return natureLink(path, this.natureSlug());
  }

  /** The address an entry opens, or null for a dialog. */
  linkOf(target: MenuTarget): string | null {
    const path = targetPath(target);
    if (path === null) return null;
    return 'absolute' in target ? path : this.natureLink(path);
  }

  switchBoutique(): void {
    if (!this.isAdministrator()) return;
    this.dataService.setBoutique();
    this.natureLoader.resetNature();
    this.router.navigateByUrl('/admin/select-boutique');
  }

  logout(): void {
    this.dataService.setBoutique();
    this.natureLoader.resetNature();
    this.auth.logout();
    this.toastr.error('Vous êtes déconnecté.', 'Déconnexion', LOGOUT_TOAST);
  }
}
