import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { Router } from '@angular/router';
import { timeout } from 'rxjs';
import { DataService } from '../../api/data.service';
import { EndpointCatalogue } from '../../api/endpoint-catalogue';
import { AuthService } from '../../auth/auth.service';
import { BusyOverlayService } from '../../feedback/busy-overlay.service';
import { StorageKeys, readJson, writeCache } from '../../storage/storage-keys';
import { Boutique } from '../boutique.model';
import { NatureLoaderService } from '../nature-loader.service';

const LIST_TIMEOUT_MS = 10_000;

function cachedList(): Boutique[] {
  const list = readJson<unknown>(StorageKeys.boutiquesListCache);
  return Array.isArray(list) ? (list as Boutique[]) : [];
}

@Component({
  selector: 'app-boutique-selection',
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './boutique-selection.component.html',
  styleUrl: './boutique-selection.component.scss',
})
export class BoutiqueSelectionComponent implements OnInit {
  private readonly dataService = inject(DataService);
  private readonly natureLoader = inject(NatureLoaderService);
  private readonly auth = inject(AuthService);
  private readonly router = inject(Router);
  private readonly busy = inject(BusyOverlayService);

  protected readonly boutiques = signal<Boutique[]>([]);
  protected readonly loaded = signal(false);

  ngOnInit(): void {
    this.busy.show('Chargement des établissements...');
    if (!navigator.onLine) {
      this.showList(cachedList(), true);
      return;
    }
    this.dataService
      .getAll<Boutique[] | { data?: Boutique[] }>(EndpointCatalogue.BOUTIQUES)
      .pipe(timeout(LIST_TIMEOUT_MS))
      .subscribe({
        next: (reply) => {
          const list = Array.isArray(reply) ? reply : Array.isArray(reply?.data) ? reply.data : [];
          if (list.length) {
            writeCache(StorageKeys.boutiquesListCache, list);
            for (const b of list) {
              if (b.id !== undefined && b.id !== null) {
                writeCache(StorageKeys.boutiqueCachePrefix + b.id, b);
              }
            }
          }
          this.showList(list, true);
        },
        error: (error) => {
          console.error('Chargement des boutiques impossible:', error);
          this.showList(cachedList(), false);
        },
      });
  }

  private showList(list: Boutique[], autoSelectSingle: boolean): void {
    this.boutiques.set(list);
    this.loaded.set(true);
    this.busy.hide();
    if (autoSelectSingle && list.length === 1) this.select(list[0]);
  }

  protected select(boutique: Boutique): void {
    this.dataService.setBoutique(String(boutique.id), boutique.nom);
    this.natureLoader.applyBoutiqueTheme(boutique);
    this.router.navigateByUrl('/accueil');
  }

  protected logout(): void {
    this.dataService.setBoutique();
    this.natureLoader.resetNature();
    this.auth.logout();
  }
}
