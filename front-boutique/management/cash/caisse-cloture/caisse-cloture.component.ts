import { DecimalPipe } from '@angular/common';
import {
  ChangeDetectionStrategy,
  Component,
  Injector,
  OnInit,
  afterNextRender,
  computed,
  inject,
  signal,
} from '@angular/core';
import { FormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { finalize } from 'rxjs';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { todayIso } from '../../../core/offline/offline-scope';
import { saveFile } from '../../../sales/documents/save-file';
import { Rapport } from '../../reports/rapport.model';
import { RapportService } from '../../reports/rapport.service';
import {
  DENOMINATIONS,
  autoFill,
  countedTotal,
  emptyCounts,
  parseCount,
  soldeTheorique,
  withRecorded,
} from '../cash-count';
import { SessionStatus, TicketZ } from '../cash.model';
import { TicketZComponent } from '../ticket-z/ticket-z.component';

const ZERO_COUNT_CONFIRM =
  "Le montant d'espèces comptées est de 0 FCFA alors que le solde théorique est supérieur à 0. Confirmez-vous ce manquant ?";

/** End of day: the day's cash flows, the drawer count by denomination, the difference and the Z ticket. */
@Component({
  selector: 'app-caisse-cloture',
  imports: [DecimalPipe, FormsModule, RouterLink, TicketZComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './caisse-cloture.component.html',
  styleUrl: './caisse-cloture.component.scss',
})
export class CaisseClotureComponent implements OnInit {
  private readonly rapports = inject(RapportService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly injector = inject(Injector);

  protected get denominations() {
    return DENOMINATIONS;
  }
  protected readonly selectedDate = signal(todayIso());
  protected readonly sessionData = signal<SessionStatus | null>(null);
  protected readonly fondDeCaisse = signal(0);
  protected readonly notesCloture = signal('');
  protected readonly counts = signal(emptyCounts());
  protected readonly isLoading = signal(false);
  protected readonly isSaving = signal(false);
  protected readonly ticketZData = signal<TicketZ | null>(null);
  protected readonly savedReport = signal<Rapport | null>(null);
  protected readonly whatsappLink = signal<string | null>(null);

  protected readonly isClosed = computed(() => !!this.sessionData()?.is_closed);
  protected readonly soldeTheorique = computed(() =>
    soldeTheorique(this.sessionData()?.flux_caisse, this.fondDeCaisse()),
  );
  protected readonly totalEspecesPhysique = computed(() => countedTotal(this.counts()));
  protected readonly ecartCaisse = computed(() => this.totalEspecesPhysique() - this.soldeTheorique());

  ngOnInit(): void {
    this.loadSessionStatus();
  }

  protected changeDate(date: string): void {
    this.selectedDate.set(date);
    this.loadSessionStatus();
  }

  /** The day's status; the notes are cleared first so another day's text never stays. */
  protected loadSessionStatus(): void {
    this.isLoading.set(true);
    this.notesCloture.set('');
    this.busy.show('Calcul de la session de caisse...');
    this.rapports
      .getSessionStatus(this.selectedDate())
      .pipe(
        finalize(() => {
          this.isLoading.set(false);
          this.busy.hide();
        }),
      )
      .subscribe({
        next: (status) => {
          this.sessionData.set(status);
          this.fondDeCaisse.set(Number(status?.flux_caisse?.fond_de_caisse) || 0);
          this.counts.set(withRecorded(this.counts(), status?.cloture_info?.billetage));
          if (status?.cloture_info?.notes_cloture) this.notesCloture.set(status.cloture_info.notes_cloture);
        },
        error: () => this.toastr.error('Erreur lors du chargement de la session de caisse'),
      });
  }

  protected updateDenomination(key: string, text: string | number): void {
    this.counts.update((c) => ({ ...c, [key]: parseCount(text) }));
  }

  protected autoFillExact(): void {
    this.counts.set(autoFill(this.soldeTheorique()));
    this.toastr.info('Billetage ajusté au solde théorique');
  }

  protected resetBilletage(): void {
    this.counts.set(emptyCounts());
  }

  protected submitCloture(): void {
    if (this.totalEspecesPhysique() === 0 && this.soldeTheorique() > 0 && !window.confirm(ZERO_COUNT_CONFIRM)) return;
    this.isSaving.set(true);
    this.busy.show('Clôture de la caisse...');
    this.rapports
      .cloturerCaisse({
        date: this.selectedDate(),
        fond_de_caisse: Number(this.fondDeCaisse()) || 0,
        total_especes_physique: this.totalEspecesPhysique(),
        billetage: this.counts(),
        notes_cloture: this.notesCloture(),
      })
      .pipe(
        finalize(() => {
          this.isSaving.set(false);
          this.busy.hide();
        }),
      )
      .subscribe({
        next: (reply) => {
          this.toastr.success('Clôture de caisse validée et enregistrée !');
          this.savedReport.set(reply.report);
          this.ticketZData.set(reply.ticket_z);
          this.whatsappLink.set(reply.whatsapp_link ?? null);
          this.loadSessionStatus();
        },
        // Same text as the feedback interceptor's toast, which the toasts show once.
        error: (err: { message?: string } | null) =>
          this.toastr.error(err?.message || 'Erreur lors de la clôture de caisse'),
      });
  }

  protected openTicketZ(id?: number, thenPrint = false): void {
    const reportId = id ?? this.sessionData()?.cloture_info?.id;
    if (!reportId) return;
    this.busy.show('Chargement du Ticket Z...');
    this.rapports
      .getTicketZ(reportId)
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (ticket) => {
          this.ticketZData.set(ticket);
          if (thenPrint) afterNextRender(() => window.print(), { injector: this.injector });
        },
        error: () => this.toastr.error('Impossible de charger le Ticket Z'),
      });
  }

  protected closeTicketZModal(): void {
    this.ticketZData.set(null);
  }

  /** The print dialog for the day's ticket, shown first so that the print style finds it. */
  protected printTicketZ(): void {
    this.openTicketZ(undefined, true);
  }

  protected downloadA4Pdf(id?: number): void {
    const reportId = id ?? this.sessionData()?.cloture_info?.id ?? this.savedReport()?.id;
    if (!reportId) return;
    this.rapports.downloadPdf(reportId).subscribe({
      next: (pdf) => {
        saveFile(pdf, `rapport-cloture-${this.selectedDate()}.pdf`);
        this.toastr.success('Rapport A4 téléchargé avec succès');
      },
      error: () => this.toastr.error('Erreur lors du téléchargement du rapport A4'),
    });
  }
}
