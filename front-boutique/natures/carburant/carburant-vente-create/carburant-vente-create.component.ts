import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { saleDateNow, TypePaiement } from '../../../sales/pos/payment';
import { Produit } from '../../../sales/products/product.model';
import {
  filterPumps,
  fuelOf,
  fuelSaleRequest,
  isFuelProduct,
  ManualUnit,
  readIndex,
  readManual,
  sessionLine,
  SessionLine,
  sessionProblem,
  sessionTotal,
  switchMode,
} from '../fuel';
import { PumpReadingCardComponent } from './pump-reading-card.component';

/** The pump-reading session: pick the pumps, read their end meters (or litres, barrels), record. */
@Component({
  selector: 'app-carburant-vente-create',
  imports: [DecimalPipe, FormsModule, PumpReadingCardComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './carburant-vente-create.component.html',
  styleUrl: './carburant-vente-create.component.scss',
})
export class CarburantVenteCreateComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);

  private readonly date = saleDateNow();
  private readonly pumps = signal<Produit[]>([]);
  protected readonly filterText = signal('');
  protected readonly shown = computed(() => filterPumps(this.pumps(), this.filterText()));
  protected readonly lines = signal<SessionLine[]>([]);
  protected readonly total = computed(() => sessionTotal(this.lines()));
  protected readonly panelOpen = signal(false);
  protected readonly responsable = signal('');
  protected readonly typePaiement = signal<TypePaiement>('contant');
  protected readonly fuelOf = fuelOf;

  ngOnInit(): void {
    this.busy.show('Traitement de la session carburant...');
    this.data.getAll<Produit[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => {
        this.pumps.set((Array.isArray(list) ? list : []).filter(isFuelProduct));
        this.busy.hide();
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur de chargement des carburants');
      },
    });
  }

  protected inSession(p: Produit): boolean {
    return this.lines().some((l) => l.produits.id === p.id);
  }

  protected add(p: Produit): void {
    if (this.inSession(p)) return;
    this.lines.update((lines) => [...lines, sessionLine(p)]);
    this.toastr.success(`${p.nom} (Pompe ${fuelOf(p).pompe_numero}) ajouté à la session`);
  }

  private replace(line: SessionLine, next: SessionLine): void {
    this.lines.update((lines) => lines.map((l) => (l.produits.id === line.produits.id ? next : l)));
  }

  protected endIndex(line: SessionLine, typed: string): void {
    const read = readIndex(line, typed);
    if (read.rewound) this.toastr.warning("L'index de fin ne peut être inférieur à l'index de départ");
    this.replace(line, read.line);
  }

  protected manual(line: SessionLine, unit: ManualUnit, quantity: string): void {
    this.replace(line, readManual(line, unit, quantity));
  }

  protected switchMode(line: SessionLine): void {
    this.replace(line, switchMode(line));
  }

  protected remove(line: SessionLine): void {
    this.lines.update((lines) => lines.filter((l) => l.produits.id !== line.produits.id));
  }

  protected record(): void {
    const problem = sessionProblem(this.lines());
    if (problem) {
      this.toastr.error(problem);
      return;
    }
    this.busy.show('Traitement de la session carburant...');
    this.data.add(EndpointCatalogue.VENTES, fuelSaleRequest(this.lines(), this.responsable(), this.typePaiement(), this.date)).subscribe({
      // Queued offline, the session counts as recorded too: its meters moved in the offline copy.
      next: () => {
        this.busy.hide();
        this.panelOpen.set(false);
        this.toastr.success('Session de vente enregistrée');
        this.lines.set([]);
        this.responsable.set('');
        this.typePaiement.set('contant');
        this.router.navigateByUrl('/carburant/accueil');
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur lors de la validation');
      },
    });
  }
}
