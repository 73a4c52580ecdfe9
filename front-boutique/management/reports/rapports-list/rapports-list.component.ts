import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { Observable, finalize } from 'rxjs';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { saveFile } from '../../../sales/documents/save-file';
import { TicketZ } from '../../cash/cash.model';
import { Rapport } from '../rapport.model';
import { RapportService } from '../rapport.service';
import { isClosedReport, longDate, matchesSearch, money, pageWindow } from '../rapports';
import { TicketZGroupedComponent } from './ticket-z-grouped/ticket-z-grouped.component';

type RowAction = 'ticket' | 'pdf' | 'whatsapp' | 'rebuild';

/** The daily reports, paged by the backend, with their Z ticket, PDF, WhatsApp summary and rebuild. */
@Component({
  selector: 'app-rapports-list',
  imports: [FormsModule, RouterLink, TicketZGroupedComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './rapports-list.component.html',
  styleUrl: './rapports-list.component.scss',
})
export class RapportsListComponent implements OnInit {
  private readonly rapportService = inject(RapportService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);

  protected readonly rapports = signal<Rapport[]>([]);
  protected readonly page = signal(1);
  protected readonly lastPage = signal(1);
  protected readonly total = signal(0);
  protected readonly startDate = signal('');
  protected readonly endDate = signal('');
  protected readonly search = signal('');
  protected readonly running = signal<Record<string, boolean>>({});
  protected readonly ticket = signal<TicketZ | null>(null);

  protected readonly shown = computed(() => this.rapports().filter((r) => matchesSearch(r, this.search())));
  protected readonly pages = computed(() => pageWindow(this.page(), this.lastPage()));
  protected readonly longDate = longDate;
  protected readonly money = money;
  protected readonly isClosed = isClosedReport;

  ngOnInit(): void {
    this.load(1);
  }

  protected load(page: number): void {
    if (page < 1 || (page > this.lastPage() && page !== 1)) return;
    this.busy.show('Chargement des rapports...');
    this.rapportService
      .getRapports(page, this.startDate() || undefined, this.endDate() || undefined)
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (reply) => {
          this.rapports.set(reply?.data ?? []);
          this.page.set(reply?.current_page ?? page);
          this.lastPage.set(reply?.last_page ?? 1);
          this.total.set(reply?.total ?? 0);
        },
        error: () => this.toastr.error('Erreur lors du chargement des rapports'),
      });
  }

  protected filter(): void {
    if (this.startDate() && this.endDate()) this.load(1);
  }

  protected resetFilters(): void {
    this.startDate.set('');
    this.endDate.set('');
    this.search.set('');
    this.load(1);
  }

  protected isRunning(rapport: Rapport, action: RowAction): boolean {
    return !!this.running()[`${rapport.id}-${action}`];
  }

  protected showTicket(rapport: Rapport): void {
    this.run(
      rapport,
      'ticket',
      this.rapportService.getTicketZ(rapport.id),
      (ticket) => this.ticket.set(ticket),
      'Impossible de charger les données du Ticket Z',
    );
  }

  protected downloadPdf(rapport: Rapport): void {
    this.run(
      rapport,
      'pdf',
      this.rapportService.downloadPdf(rapport.id),
      (pdf) => {
        saveFile(pdf, `rapport-${rapport.date}.pdf`);
        this.toastr.success('PDF téléchargé avec succès');
      },
      'Erreur lors du téléchargement du PDF',
    );
  }

  /** The backend prepares the summary; WhatsApp opens on it so that the user picks the contact. */
  protected sendWhatsApp(rapport: Rapport): void {
    this.run(
      rapport,
      'whatsapp',
      this.rapportService.sendWhatsApp(rapport.id),
      (reply) => {
        this.toastr.success(reply?.message || 'Message WhatsApp envoyé');
        if (reply?.whatsapp_link) window.open(reply.whatsapp_link, '_blank', 'noopener,noreferrer');
        this.load(this.page());
      },
      "Erreur lors de l'envois WhatsApp",
    );
  }

  protected rebuild(rapport: Rapport): void {
    this.run(
      rapport,
      'rebuild',
      this.rapportService.generateRapport(rapport.date),
      (reply) => {
        this.toastr.success(reply?.message || 'Rapport mis à jour');
        this.load(this.page());
      },
      'Erreur lors de la mise à jour du rapport',
    );
  }

  private run<T>(
    rapport: Rapport,
    action: RowAction,
    request: Observable<T>,
    done: (reply: T) => void,
    failure: string,
  ): void {
    const key = `${rapport.id}-${action}`;
    this.running.update((r) => ({ ...r, [key]: true }));
    request.pipe(finalize(() => this.running.update((r) => ({ ...r, [key]: false })))).subscribe({
      next: done,
      error: () => this.toastr.error(failure),
    });
  }
}
