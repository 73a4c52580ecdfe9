import { ChangeDetectionStrategy, Component, computed, inject } from '@angular/core';
import { RouterLink, RouterLinkActive } from '@angular/router';
import { MenuLink, TopMenuKey, visibleItems } from '../menu/menu.model';
import { TOP_MENU } from '../menu/top-menu';
import { ShellSession } from '../shell-session';
import { ShellState } from '../shell-state';

/** How long an unpinned drop-down stays open once the pointer has moved to a plain link, or out. */
const CLOSE_AFTER_LINK_MS = 150;
const CLOSE_AFTER_LEAVING_MS = 300;

/** The navigation the title bar shows while the side menu is hidden, with its drop-downs. */
@Component({
  selector: 'nav[app-top-menu]',
  imports: [RouterLink, RouterLinkActive],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './top-menu.component.html',
  styleUrl: './top-menu.component.scss',
  host: { '(mouseleave)': 'state.closeTopMenuSoon(closeAfterLeaving)', '(mouseenter)': 'state.cancelTopMenuClose()' },
})
export class TopMenuComponent {
  protected readonly state = inject(ShellState);
  protected readonly session = inject(ShellSession);
  protected readonly items = computed(() => visibleItems(TOP_MENU, this.session.menuContext()));
  protected readonly closeAfterLink = CLOSE_AFTER_LINK_MS;
  protected readonly closeAfterLeaving = CLOSE_AFTER_LEAVING_MS;

  protected clickGroup(key: TopMenuKey, event: Event): void {
    event.stopPropagation();
    this.state.clickTopMenu(key);
  }

  protected activate(entry: MenuLink): void {
    this.state.closeTopMenu();
    if ('action' in entry.target && entry.target.action === 'backup') this.state.openBackup();
  }
}
