import { DOCUMENT } from '@angular/common';
import { ChangeDetectionStrategy, Component, DestroyRef, OnInit, inject } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { NavigationEnd, Router, RouterOutlet } from '@angular/router';
import { filter } from 'rxjs';
import { BusyOverlayService } from '../../feedback/busy-overlay.service';
import { DesktopHostService } from '../../host/desktop-host.service';
import { GlobalSearchModalComponent } from '../../search/global-search-modal.component';
import { BackupDialogComponent } from '../backup-dialog/backup-dialog.component';
import { ShellSession } from '../shell-session';
import { ShellState } from '../shell-state';
import { SideMenuComponent } from '../side-menu/side-menu.component';
import { FitsOneLineDirective } from '../title-bar/fits-one-line.directive';
import { TitleBarComponent } from '../title-bar/title-bar.component';

const DESKTOP_BODY_CLASS = 'kv-desktop-host';

/** The frame around every screen: title bar, side menu, the screen itself and the footer, and the shell's dialogs. */
@Component({
  selector: 'app-accueil',
  imports: [RouterOutlet, TitleBarComponent, SideMenuComponent, BackupDialogComponent, GlobalSearchModalComponent, FitsOneLineDirective],
  providers: [ShellState, ShellSession],
  // Hosts the screens' outlet: an OnPush shell would hide their plain-field updates.
  changeDetection: ChangeDetectionStrategy.Eager,
  templateUrl: './accueil.component.html',
  styleUrl: './accueil.component.scss',
  host: { '(click)': 'state.closeMenus()', '(document:keydown)': 'onKeydown($event)' },
})
export class AccueilComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly host = inject(DesktopHostService);
  private readonly busy = inject(BusyOverlayService);
  private readonly document = inject(DOCUMENT);
  private readonly destroyRef = inject(DestroyRef);
  protected readonly state = inject(ShellState);
  protected readonly session = inject(ShellSession);

  ngOnInit(): void {
    if (this.host.isPresent) {
      this.document.body.classList.add(DESKTOP_BODY_CLASS);
      if (this.host.isMac) this.document.body.classList.add('platform-mac');
    }
    this.busy.show('Chargement...');
    this.session.loadUser();

    this.state.openGroupFor(this.router.url);
    this.router.events
      .pipe(
        filter((e): e is NavigationEnd => e instanceof NavigationEnd),
        takeUntilDestroyed(this.destroyRef),
      )
      .subscribe((e) => this.state.openGroupFor(e.urlAfterRedirects));

    this.destroyRef.onDestroy(() => this.document.body.classList.remove(DESKTOP_BODY_CLASS, 'platform-mac'));
    this.busy.hide();
  }

  /** Ctrl+K or Cmd+K, on every platform, opens or closes the search. */
  protected onKeydown(event: KeyboardEvent): void {
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'k') {
      event.preventDefault();
      this.state.togglePopup('search');
    }
  }
}
