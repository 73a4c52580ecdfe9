import { Injectable, OnDestroy, signal } from '@angular/core';
import { StorageKeys } from '../storage/storage-keys';
import { MenuGroupKey, TopMenuKey } from './menu/menu.model';

/** The title bar's pop-ups; opening one closes the others. */
export type ShellPopup = 'profile' | 'theme' | 'search';

const NO_GROUP: Record<MenuGroupKey, boolean> = { stock: false, vente: false, compta: false, user: false, stats: false };

/** Which side-menu group the address belongs to. */
export function groupForUrl(url: string): MenuGroupKey | null {
  if (url.includes('/produits/')) return 'stock';
  if (url.includes('/ventes/')) return 'vente';
  if (url.includes('/users/')) return 'user';
  if (['/comptabilite/', '/expenses/', '/credits/'].some((part) => url.includes(part))) return 'compta';
  return null;
}

/**
 * What the shell's parts show open or closed, shared by them: the side menu's layout (saved across
 * restarts) and groups, the top navigation's drop-down, the pop-ups and the backup dialog.
 * One per shell: it lives and dies with it.
 */
@Injectable()
export class ShellState implements OnDestroy {
  readonly sidebarCollapsed = signal(localStorage.getItem(StorageKeys.sidebarCollapsed) === 'true');
  readonly sidebarHidden = signal(localStorage.getItem(StorageKeys.sidebarHidden) === 'true');
  readonly openGroups = signal<Record<MenuGroupKey, boolean>>(NO_GROUP);
  readonly topMenuOpen = signal<TopMenuKey | null>(null);
  private readonly topMenuPinned = signal(false);
  private topMenuCloseTimer: ReturnType<typeof setTimeout> | null = null;
  readonly popup = signal<ShellPopup | null>(null);
  readonly backupOpen = signal(false);

  ngOnDestroy(): void {
    this.cancelTopMenuClose();
  }

  // --- Side menu ---------------------------------------------------------------------------

  /** Groups are opened by the address, never closed by it. */
  openGroupFor(url: string): void {
    const key = groupForUrl(url);
    if (key) this.openGroups.update((groups) => ({ ...groups, [key]: true }));
  }

  toggleGroup(key: MenuGroupKey): void {
    const wasOpen = this.openGroups()[key];
    this.openGroups.set({ ...NO_GROUP, [key]: !wasOpen });
    this.closePopup('profile');
  }

  toggleSidebar(): void {
    if (this.sidebarHidden()) {
      this.sidebarHidden.set(false);
      localStorage.setItem(StorageKeys.sidebarHidden, 'false');
      return;
    }
    this.sidebarCollapsed.update((c) => !c);
    localStorage.setItem(StorageKeys.sidebarCollapsed, String(this.sidebarCollapsed()));
  }

  toggleDetached(): void {
    this.sidebarHidden.update((h) => !h);
    localStorage.setItem(StorageKeys.sidebarHidden, String(this.sidebarHidden()));
    this.closeTopMenu();
  }

  // --- Top navigation ----------------------------------------------------------------------

  /** A click on a drop-down heading pins it open, or closes it when it already was. */
  clickTopMenu(key: TopMenuKey): void {
    this.cancelTopMenuClose();
    if (this.topMenuOpen() === key && this.topMenuPinned()) {
      this.closeTopMenu();
      return;
    }
    this.topMenuOpen.set(key);
    this.topMenuPinned.set(true);
    if (this.popup() !== 'search') this.popup.set(null);
  }

  hoverTopMenu(key: TopMenuKey): void {
    this.cancelTopMenuClose();
    if (this.topMenuOpen() && this.topMenuOpen() !== key) this.topMenuOpen.set(key);
  }

  /** The pointer leaving for a plain link or out of the navigation closes an unpinned drop-down after a while. */
  closeTopMenuSoon(delay: number): void {
    if (!this.topMenuOpen() || this.topMenuPinned()) return;
    this.cancelTopMenuClose();
    this.topMenuCloseTimer = setTimeout(() => this.closeTopMenu(), delay);
  }

  cancelTopMenuClose(): void {
    if (this.topMenuCloseTimer) clearTimeout(this.topMenuCloseTimer);
    this.topMenuCloseTimer = null;
  }

  closeTopMenu(): void {
    this.cancelTopMenuClose();
    this.topMenuOpen.set(null);
    this.topMenuPinned.set(false);
  }

  // --- Pop-ups -----------------------------------------------------------------------------

  togglePopup(popup: ShellPopup): void {
    const open = this.popup() !== popup;
    this.popup.set(open ? popup : null);
    if (open) this.closeTopMenu();
  }

  closePopup(popup: ShellPopup): void {
    if (this.popup() === popup) this.popup.set(null);
  }

  /** A click anywhere else in the shell: the drop-down and the menus close, the search dialog stays. */
  closeMenus(): void {
    this.closeTopMenu();
    if (this.popup() !== 'search') this.popup.set(null);
  }

  openBackup(): void {
    this.closeTopMenu();
    this.backupOpen.set(true);
  }
}
