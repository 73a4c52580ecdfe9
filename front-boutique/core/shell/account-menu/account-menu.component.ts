import { ChangeDetectionStrategy, Component, computed, inject } from '@angular/core';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DesktopHostService } from '../../host/desktop-host.service';
import { ShellSession } from '../shell-session';
import { ShellState } from '../shell-state';

/** The profile button of the title bar and its menu: profile, boutique switch, update check, logout. */
@Component({
  selector: 'div[app-account-menu]',
  imports: [RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './account-menu.component.html',
  styleUrl: './account-menu.component.scss',
})
export class AccountMenuComponent {
  private readonly state = inject(ShellState);
  protected readonly session = inject(ShellSession);
  private readonly host = inject(DesktopHostService);
  private readonly toastr = inject(ToastrService);
  protected readonly open = computed(() => this.state.popup() === 'profile');

  protected toggle(event: Event): void {
    event.stopPropagation();
    this.state.togglePopup('profile');
  }

  protected close(): void {
    this.state.closePopup('profile');
  }

  protected switchBoutique(): void {
    this.state.closeMenus();
    this.session.switchBoutique();
  }

  protected async checkUpdates(): Promise<void> {
    this.close();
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
}
