import { DOCUMENT } from '@angular/common';
import { ChangeDetectionStrategy, Component, DestroyRef, HostListener, OnInit, computed, inject, signal } from '@angular/core';
import { takeUntilDestroyed, toSignal } from '@angular/core/rxjs-interop';
import { NavigationEnd, Router, RouterLink, RouterLinkActive, RouterOutlet } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { filter } from 'rxjs';
import { DataService } from '../../api/data.service';
import { EndpointCatalogue } from '../../api/endpoint-catalogue';
import { AuthService } from '../../auth/auth.service';
import { roleLabel } from '../../auth/roles';
import { CurrentBoutiqueStore } from '../../boutique/current-boutique.store';
import { NatureLoaderService } from '../../boutique/nature-loader.service';
import { BusyOverlayService } from '../../feedback/busy-overlay.service';
import { formatDisplayNumber } from '../../format/display-number';
import { DesktopHostService } from '../../host/desktop-host.service';
import { NetworkService } from '../../offline/network.service';
import { OfflineSyncService } from '../../offline/offline-sync.service';
import { GlobalSearchModalComponent } from '../../search/global-search-modal.component';
import { StorageKeys } from '../../storage/storage-keys';
import { BackupService, BackupStats, backupFileName, saveFile } from '../backup.service';
import { MenuContext, MenuGroupKey, MenuLink, MenuTarget, TopMenuKey, visibleItems } from '../menu/menu.model';
import { SIDE_MENU } from '../menu/side-menu';
import { TOP_MENU } from '../menu/top-menu';
import { natureLink } from '../nature-link';
import { ThemeMode, ThemeService } from '../theme.service';
import { FitsOneLineDirective } from './fits-one-line.directive';

interface ShellUser {
  name?: string;
  email?: string;
  permissions?: unknown;
}

const LOGOUT_TOAST = { timeOut: 1500, progressBar: true, positionClass: 'toast-top-center' };
const DESKTOP_BODY_CLASS = 'kv-desktop-host';

/** Which side-menu group the address belongs to. */
export function groupForUrl(url: string): MenuGroupKey | null {
  if (url.includes('/produits/')) return 'stock';
  if (url.includes('/ventes/')) return 'vente';
  if (url.includes('/users/')) return 'user';
  if (['/comptabilite/', '/expenses/', '/credits/'].some((part) => url.includes(part))) return 'compta';
  return null;
}

@Component({
  selector: 'app-accueil',
  imports: [RouterOutlet, RouterLink, RouterLinkActive, GlobalSearchModalComponent, FitsOneLineDirective],
  // Hosts the screens' outlet: an OnPush shell would hide their plain-field updates.
  changeDetection: ChangeDetectionStrategy.Eager,
  templateUrl: './accueil.component.html',
  styleUrl: './accueil.component.scss',
})
export class AccueilComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly dataService = inject(DataService);
  private readonly auth = inject(AuthService);
  protected readonly natureLoader = inject(NatureLoaderService);
  private readonly boutique = inject(CurrentBoutiqueStore);
  private readonly network = inject(NetworkService);
  private readonly offlineSync = inject(OfflineSyncService);
  private readonly host = inject(DesktopHostService);
  private readonly backup = inject(BackupService);
  protected readonly theme = inject(ThemeService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly document = inject(DOCUMENT);
  private readonly destroyRef = inject(DestroyRef);

  protected readonly sidebarCollapsed = signal(localStorage.getItem(StorageKeys.sidebarCollapsed) === 'true');
  protected readonly sidebarHidden = signal(localStorage.getItem(StorageKeys.sidebarHidden) === 'true');
  protected readonly openGroups = signal<Record<MenuGroupKey, boolean>>({ stock: false, vente: false, compta: false, user: false, stats: false });
  protected readonly topMenuOpen = signal<TopMenuKey | null>(null);
  private readonly topMenuPinned = signal(false);
  private topMenuCloseTimer: ReturnType<typeof setTimeout> | null = null;
  protected readonly profileOpen = signal(false);
  protected readonly themeMenuOpen = signal(false);
  protected readonly searchOpen = signal(false);
  protected readonly backupOpen = signal(false);

  protected readonly role = signal((this.auth.getRole() ?? '').toLowerCase());
  protected readonly boutiqueName = this.boutique.nom;
  protected readonly user = signal<ShellUser | null>(null);
  /** Bumped when permissions are refreshed, so menus re-evaluate their conditions. */
  private readonly permissionsVersion = signal(0);

  protected readonly online = toSignal(this.network.isOnline$, { initialValue: navigator.onLine });
  protected readonly pendingCount = this.offlineSync.pendingCount;
  protected readonly refusedCount = this.offlineSync.refusedCount;
  protected readonly syncing = this.offlineSync.isSyncing;

  protected readonly desktop = this.host.isPresent;
  protected readonly mac = this.host.isMac;
  protected readonly maximised = signal(false);

  protected readonly backupStats = signal<BackupStats | null>(null);
  protected readonly backupLoading = signal(false);
  protected readonly backupDownloading = signal(false);

  private readonly nature = this.boutique.nature;
  private readonly currentBoutique = this.boutique.record;

  private readonly menuContext = computed<MenuContext>(() => {
    this.permissionsVersion();
    return { role: this.role(), can: (key) => this.auth.hasPermission(key), nature: this.nature()?.slug ?? null };
  });
  protected readonly sideMenu = computed(() => visibleItems(SIDE_MENU, this.menuContext()));
  protected readonly topMenu = computed(() => visibleItems(TOP_MENU, this.menuContext()));

  protected readonly isAdministrator = computed(() => this.role() === 'admin' || this.role() === 'admin1');
  protected readonly roleLabel = computed(() => roleLabel(this.role()));
  protected readonly userInitial = computed(() => {
    const u = this.user();
    return (u?.name?.charAt(0) || u?.email?.charAt(0) || 'U').toUpperCase();
  });
  /** The boutique's own colour when known (boutique record, then the stored accent). */
  private readonly knownBoutiqueColour = computed(() => {
    const main = this.currentBoutique()?.couleur_principale;
    if (main && main.trim()) return main;
    const stored = localStorage.getItem(StorageKeys.boutiqueAccent);
    return stored && stored.trim() ? stored : null;
  });
  protected readonly boutiqueColour = computed(() => this.knownBoutiqueColour() ?? 'var(--kv-accent, #6B3AFD)');

  protected currentBoutiqueColourOr(fallback: string): string {
    return this.knownBoutiqueColour() ?? fallback;
  }
  protected readonly searchKeyHint = this.mac ? '⌘K' : 'Ctrl K';
  protected readonly themeOptions: ReadonlyArray<{ mode: ThemeMode; label: string; icon: string }> = [
    { mode: 'auto', label: 'Système (Auto)', icon: 'bi-circle-half' },
    { mode: 'dark', label: 'Mode Sombre', icon: 'bi-moon-stars' },
    { mode: 'light', label: 'Mode Clair', icon: 'bi-sun' },
  ];
  protected readonly formatNumber = formatDisplayNumber;

  ngOnInit(): void {
    if (this.desktop) {
      this.document.body.classList.add(DESKTOP_BODY_CLASS);
      if (this.mac) this.document.body.classList.add('platform-mac');
      void this.refreshMaximised();
    }
    this.busy.show('Chargement...');

    const userId = this.auth.getUserId();
    if (userId) {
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

    this.openGroupFor(this.router.url);
    this.router.events
      .pipe(
        filter((e): e is NavigationEnd => e instanceof NavigationEnd),
        takeUntilDestroyed(this.destroyRef),
      )
      .subscribe((e) => this.openGroupFor(e.urlAfterRedirects));

    this.destroyRef.onDestroy(() => {
      this.cancelTopMenuClose();
      this.document.body.classList.remove(DESKTOP_BODY_CLASS, 'platform-mac');
    });
    this.busy.hide();
  }

  // --- Links -------------------------------------------------------------------------------

  protected natureLink(path: string): string {
    return natureLink(path, this.nature()?.slug);
  }

  protected saleLink(): string {
    return this.natureLink('vente/create');
  }

  protected linkOf(target: MenuTarget): string | null {
    if ('nature' in target) return this.natureLink(target.nature);
    if ('absolute' in target) return target.absolute;
    if ('sale' in target) return this.saleLink();
    return null;
  }

  protected activate(entry: MenuLink): void {
    this.closeTopMenu();
    if ('action' in entry.target && entry.target.action === 'backup') this.openBackup();
  }

  // --- Side menu ---------------------------------------------------------------------------

  private openGroupFor(url: string): void {
    const key = groupForUrl(url);
    if (key) this.openGroups.update((groups) => ({ ...groups, [key]: true }));
  }

  protected toggleGroup(key: MenuGroupKey): void {
    const wasOpen = this.openGroups()[key];
    this.openGroups.set({ stock: false, vente: false, compta: false, user: false, stats: false, [key]: !wasOpen });
    this.profileOpen.set(false);
  }

  protected toggleSidebar(): void {
    if (this.sidebarHidden()) {
      this.sidebarHidden.set(false);
      localStorage.setItem(StorageKeys.sidebarHidden, 'false');
      return;
    }
    this.sidebarCollapsed.update((c) => !c);
    localStorage.setItem(StorageKeys.sidebarCollapsed, String(this.sidebarCollapsed()));
  }

  protected toggleDetached(): void {
    this.sidebarHidden.update((h) => !h);
    localStorage.setItem(StorageKeys.sidebarHidden, String(this.sidebarHidden()));
    this.closeTopMenu();
  }

  // --- Top navigation ----------------------------------------------------------------------

  protected clickTopMenu(key: TopMenuKey, event: Event): void {
    event.stopPropagation();
    this.cancelTopMenuClose();
    if (this.topMenuOpen() === key && this.topMenuPinned()) {
      this.closeTopMenu();
      return;
    }
    this.topMenuOpen.set(key);
    this.topMenuPinned.set(true);
    this.profileOpen.set(false);
    this.themeMenuOpen.set(false);
  }

  protected hoverTopMenu(key: TopMenuKey): void {
    this.cancelTopMenuClose();
    if (this.topMenuOpen() && this.topMenuOpen() !== key) this.topMenuOpen.set(key);
  }

  protected hoverTopLink(): void {
    if (this.topMenuOpen() && !this.topMenuPinned()) this.scheduleTopMenuClose(150);
  }

  protected leaveTopNav(): void {
    if (this.topMenuOpen() && !this.topMenuPinned()) this.scheduleTopMenuClose(300);
  }

  protected enterTopNav(): void {
    this.cancelTopMenuClose();
  }

  private scheduleTopMenuClose(delay: number): void {
    this.cancelTopMenuClose();
    this.topMenuCloseTimer = setTimeout(() => this.closeTopMenu(), delay);
  }

  private cancelTopMenuClose(): void {
    if (this.topMenuCloseTimer) clearTimeout(this.topMenuCloseTimer);
    this.topMenuCloseTimer = null;
  }

  protected closeTopMenu(): void {
    this.cancelTopMenuClose();
    this.topMenuOpen.set(null);
    this.topMenuPinned.set(false);
  }

  /** A click anywhere else closes the pop-ups; their own clicks stop propagation. */
  @HostListener('click')
  protected closePopups(): void {
    this.closeTopMenu();
    this.profileOpen.set(false);
    this.themeMenuOpen.set(false);
  }

  @HostListener('document:keydown', ['$event'])
  protected onKeydown(event: KeyboardEvent): void {
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'k') {
      event.preventDefault();
      this.toggleSearch();
    }
  }

  // --- Pop-ups -----------------------------------------------------------------------------

  protected toggleSearch(): void {
    const open = !this.searchOpen();
    this.searchOpen.set(open);
    if (open) {
      this.profileOpen.set(false);
      this.themeMenuOpen.set(false);
      this.closeTopMenu();
    }
  }

  protected toggleProfile(event: Event): void {
    event.stopPropagation();
    const open = !this.profileOpen();
    this.profileOpen.set(open);
    if (open) {
      this.themeMenuOpen.set(false);
      this.searchOpen.set(false);
      this.closeTopMenu();
    }
  }

  protected toggleThemeMenu(event: Event): void {
    event.stopPropagation();
    const open = !this.themeMenuOpen();
    this.themeMenuOpen.set(open);
    if (open) {
      this.profileOpen.set(false);
      this.searchOpen.set(false);
      this.closeTopMenu();
    }
  }

  protected chooseTheme(mode: ThemeMode): void {
    this.theme.setMode(mode);
    this.themeMenuOpen.set(false);
  }

  // --- Session and boutique ----------------------------------------------------------------

  protected switchBoutique(): void {
    if (!this.isAdministrator()) return;
    this.closePopups();
    this.dataService.setBoutique();
    this.natureLoader.resetNature();
    this.router.navigateByUrl('/admin/select-boutique');
  }

  protected logout(): void {
    this.dataService.setBoutique();
    this.natureLoader.resetNature();
    this.auth.logout();
    this.toastr.error('Vous êtes déconnecté.', 'Déconnexion', LOGOUT_TOAST);
  }

  protected syncNow(): void {
    void this.offlineSync.syncNow(false);
  }

  // --- Desktop host ------------------------------------------------------------------------

  protected async checkUpdates(): Promise<void> {
    this.profileOpen.set(false);
    if (!this.host.isPresent) {
      this.toastr.warning("Les mises à jour sont disponibles uniquement dans l'application bureau.", 'Info');
      return;
    }
    try {
      const update = await this.host.checkForUpdate();
      if (!update) {
        this.toastr.info('Vous avez la dernière version.', 'Korvel');
        return;
      }
      this.toastr.info(`Mise à jour disponible : v${update.version}`, 'Mise à jour');
      await this.host.downloadAndInstall(update);
      this.toastr.success('Mise à jour installée. Redémarrage requis.', 'Succès');
    } catch {
      this.toastr.error('Erreur lors de la vérification des mises à jour.', 'Erreur');
    }
  }

  private async refreshMaximised(): Promise<void> {
    try {
      this.maximised.set(await this.host.isMaximized());
    } catch {
      /* the window buttons keep their last state */
    }
  }

  /** Pressing on an empty part of the title bar drags the window; a double click maximises it. */
  protected titleBarPress(event: MouseEvent): void {
    if (!this.desktop || event.button !== 0 || this.isInteractive(event.target)) return;
    if (event.detail === 2) void this.toggleMaximize();
    else this.host.startDragging().catch(() => undefined);
  }

  private isInteractive(target: EventTarget | null): boolean {
    return target instanceof Element && !!target.closest('button, a, input, nav, .kv-popup, .kv-boutique-badge');
  }

  protected minimizeWindow(): void {
    this.host.minimize().catch(() => undefined);
  }

  protected async toggleMaximize(): Promise<void> {
    try {
      if (await this.host.isMaximized()) await this.host.unmaximize();
      else await this.host.maximize();
    } catch {
      /* ignored: the window stays as it is */
    }
    await this.refreshMaximised();
  }

  protected closeWindow(): void {
    this.host.close().catch(() => undefined);
  }

  // --- Backup ------------------------------------------------------------------------------

  protected openBackup(): void {
    this.closeTopMenu();
    this.backupOpen.set(true);
    this.backupStats.set(null);
    this.backupLoading.set(true);
    this.backup.getStats().subscribe({
      next: (stats) => {
        this.backupStats.set(stats);
        this.backupLoading.set(false);
      },
      error: () => this.backupLoading.set(false),
    });
  }

  protected downloadBackup(): void {
    this.backupDownloading.set(true);
    this.backup.downloadSql().subscribe({
      next: (content) => {
        saveFile(content, backupFileName());
        this.backupDownloading.set(false);
        this.toastr.success('Sauvegarde de la base de données téléchargée avec succès !', 'Sécurité des Données');
      },
      error: () => {
        this.backupDownloading.set(false);
        this.toastr.error('Erreur lors de la génération de la sauvegarde', 'Erreur');
      },
    });
  }
}
