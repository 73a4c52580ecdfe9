import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, Injector, OnInit, afterNextRender, inject, signal } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { OfflineStorageService } from '../offline-storage.service';
import { OfflineSyncService } from '../offline-sync.service';
import { RefusedSale, asRefusedSale } from './refused-sale';

/**
 * Sales recorded offline that the backend refused at synchronisation. They left the queue so
 * that they no longer hold up the others; they stay here, on this device, until the user has
 * read or printed them (to enter them again) and deletes them.
 */
@Component({
  selector: 'app-ventes-refusees',
  imports: [DatePipe, DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './ventes-refusees.component.html',
  styleUrl: './ventes-refusees.component.scss',
})
export class VentesRefuseesComponent implements OnInit {
  private readonly storage = inject(OfflineStorageService);
  private readonly sync = inject(OfflineSyncService);
  private readonly toastr = inject(ToastrService);
  private readonly injector = inject(Injector);

  protected readonly ventes = signal<RefusedSale[]>([]);
  protected readonly loaded = signal(false);
  protected readonly selected = signal<RefusedSale | null>(null);
  protected readonly deleting = signal<RefusedSale | null>(null);

  ngOnInit(): void {
    void this.load();
  }

  private async load(): Promise<void> {
    try {
      const list = (await this.storage.getRefusedVentes()).map(asRefusedSale);
      this.ventes.set(list);
      const shown = this.selected();
      this.selected.set(list.find((v) => v.offline_id === shown?.offline_id) ?? list[0] ?? null);
    } catch {
      this.toastr.error('Impossible de lire les ventes refusées enregistrées sur cet appareil.', 'Erreur');
    } finally {
      this.loaded.set(true);
    }
  }

  protected show(vente: RefusedSale): void {
    this.selected.set(vente);
  }

  /** Prints the sale once it is the one shown. */
  protected print(vente: RefusedSale): void {
    this.selected.set(vente);
    afterNextRender(() => window.print(), { injector: this.injector });
  }

  protected confirmDelete(): void {
    const vente = this.deleting();
    this.deleting.set(null);
    if (vente) void this.remove(vente);
  }

  private async remove(vente: RefusedSale): Promise<void> {
    try {
      await this.storage.deleteRefusedVente(vente.offline_id);
      this.toastr.success('Vente refusée supprimée de cet appareil.', 'Succès');
    } catch {
      this.toastr.error('La vente refusée n’a pas pu être supprimée.', 'Erreur');
    }
    await this.load();
    await this.sync.refreshPendingCount();
  }
}
