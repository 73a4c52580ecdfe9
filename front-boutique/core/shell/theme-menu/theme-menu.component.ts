import { ChangeDetectionStrategy, Component, computed, inject } from '@angular/core';
import { ShellState } from '../shell-state';
import { ThemeMode, ThemeService } from '../theme.service';

/** The display-mode button of the title bar and its menu. */
@Component({
  selector: 'div[app-theme-menu]',
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './theme-menu.component.html',
  styleUrl: './theme-menu.component.scss',
})
export class ThemeMenuComponent {
  private readonly state = inject(ShellState);
  private readonly theme = inject(ThemeService);
  protected readonly mode = this.theme.currentMode;
  protected readonly open = computed(() => this.state.popup() === 'theme');
  protected readonly options: ReadonlyArray<{ mode: ThemeMode; label: string; icon: string }> = [
    { mode: 'auto', label: 'Système (Auto)', icon: 'bi-circle-half' },
    { mode: 'dark', label: 'Mode Sombre', icon: 'bi-moon-stars' },
    { mode: 'light', label: 'Mode Clair', icon: 'bi-sun' },
  ];

  protected toggle(event: Event): void {
    event.stopPropagation();
    this.state.togglePopup('theme');
  }

  protected choose(mode: ThemeMode): void {
    this.theme.setMode(mode);
    this.state.closePopup('theme');
  }
}
