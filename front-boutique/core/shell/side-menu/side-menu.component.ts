import { ChangeDetectionStrategy, Component, computed, inject } from '@angular/core';
import { RouterLink, RouterLinkActive } from '@angular/router';
import { MenuLink, visibleItems } from '../menu/menu.model';
import { SIDE_MENU } from '../menu/side-menu';
import { ShellSession } from '../shell-session';
import { ShellState } from '../shell-state';

/** The side menu: its entries for the session, the boutique button and the detach button. */
@Component({
  selector: 'aside[app-side-menu]',
  imports: [RouterLink, RouterLinkActive],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './side-menu.component.html',
  styleUrl: './side-menu.component.scss',
})
export class SideMenuComponent {
  protected readonly state = inject(ShellState);
  protected readonly session = inject(ShellSession);
  protected readonly items = computed(() => visibleItems(SIDE_MENU, this.session.menuContext()));

  /** Entries without an address open a dialog. */
  protected activate(entry: MenuLink): void {
    this.state.closeTopMenu();
    if ('action' in entry.target && entry.target.action === 'backup') this.state.openBackup();
  }

  protected switchBoutique(): void {
    this.state.closeMenus();
    this.session.switchBoutique();
  }
}
