import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { DesktopHostService } from '../../host/desktop-host.service';
import { AccountMenuComponent } from '../account-menu/account-menu.component';
import { ShellSession } from '../shell-session';
import { ShellState } from '../shell-state';
import { SyncStatusComponent } from '../sync-status/sync-status.component';
import { ThemeMenuComponent } from '../theme-menu/theme-menu.component';
import { TopMenuComponent } from '../top-menu/top-menu.component';

/**
 * The title bar: the window's drag area, with the side-menu button, the brand, the boutique badge,
 * the top navigation while the side menu is hidden, the status, the search, the display mode,
 * the account, and the desktop window's buttons.
 */
@Component({
  selector: 'header[app-title-bar]',
  imports: [RouterLink, TopMenuComponent, SyncStatusComponent, ThemeMenuComponent, AccountMenuComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './title-bar.component.html',
  styleUrl: './title-bar.component.scss',
  host: { '(mousedown)': 'press($event)' },
})
export class TitleBarComponent {
  protected readonly state = inject(ShellState);
  protected readonly session = inject(ShellSession);
  private readonly host = inject(DesktopHostService);

  protected readonly desktop = this.host.isPresent;
  protected readonly mac = this.host.isMac;
  protected readonly maximised = signal(false);
  protected readonly searchKeyHint = this.mac ? '⌘K' : 'Ctrl K';

  constructor() {
    if (this.desktop) void this.refreshMaximised();
  }

  protected switchBoutique(): void {
    this.state.closeMenus();
    this.session.switchBoutique();
  }

  protected toggleSearch(event: Event): void {
    event.stopPropagation();
    this.state.togglePopup('search');
  }

  /** Pressing on an empty part of the bar drags the window; a double click maximises it. */
  protected press(event: MouseEvent): void {
    if (!this.desktop || event.button !== 0 || isInteractive(event.target)) return;
    if (event.detail === 2) void this.toggleMaximize();
    else this.host.startDragging().catch(() => undefined);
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

  private async refreshMaximised(): Promise<void> {
    try {
      this.maximised.set(await this.host.isMaximized());
    } catch {
      /* the window buttons keep their last state */
    }
  }
}

function isInteractive(target: EventTarget | null): boolean {
  return target instanceof Element && !!target.closest('button, a, input, nav, .kv-popup, .kv-boutique-badge');
}
