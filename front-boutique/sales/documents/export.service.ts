import { isPlatformBrowser } from '@angular/common';
import { HttpClient } from '@angular/common/http';
import { Injectable, PLATFORM_ID, inject } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { firstValueFrom } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../core/feedback/busy-overlay.service';
import { storedBoutiqueId } from '../../core/storage/storage-keys';
import { saveFile } from './save-file';

/** Documents the backend renders as PDF. */
export type DocumentType =
  'facture' | 'proforma' | 'bordereau' | 'recu_credit' | 'inventaire' | 'journal' | 'grand_livre' | 'balance' | 'compte_resultat' | 'bilan';

export type PdfExtra = Record<string, unknown>;

/** Default name of a downloaded document: type, id (or "export") and ".pdf". */
export const defaultPdfName = (type: DocumentType, id: number): string => `${type}-${id || 'export'}.pdf`;

/** Asks the backend for a PDF document, then saves it or opens it for printing. */
@Injectable({ providedIn: 'root' })
export class ExportService {
  private readonly http = inject(HttpClient);
  private readonly data = inject(DataService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly browser = isPlatformBrowser(inject(PLATFORM_ID));

  /** The boutique the document is about: explicit, then the inventory's own id, then the current one. */
  resolveBoutique(type: DocumentType, id: number, extra?: PdfExtra): number | undefined {
    const candidates: unknown[] = [extra?.['boutique_id'], type === 'inventaire' && id > 0 ? id : undefined];
    candidates.push(this.data.getCurrentBoutique().id, storedBoutiqueId());
    for (const c of candidates) {
      if (c === undefined || c === null || c === '') continue;
      const n = Number(c);
      if (Number.isFinite(n)) return n;
    }
    return undefined;
  }

  pdfRequest(type: DocumentType, id = 0, extra?: PdfExtra): Record<string, unknown> {
    const boutique = this.resolveBoutique(type, id, extra);
    return {
      type,
      id,
      ...(boutique === undefined ? {} : { boutique_id: boutique }),
      ...(extra ?? {}),
    };
  }

  private fetchPdf(type: DocumentType, id: number, extra?: PdfExtra): Promise<Blob> {
    return firstValueFrom(
      this.http.post(EndpointCatalogue.PDF_GENERATE, this.pdfRequest(type, id, extra), {
        headers: this.data.getHeaders().set('Content-Type', 'application/json'),
        responseType: 'blob',
      }),
    ).then((body) => new Blob([body], { type: 'application/pdf' }));
  }

  async downloadPdf(type: DocumentType, id = 0, fileName?: string, extra?: PdfExtra): Promise<void> {
    if (!this.browser) return;
    this.busy.show('Génération du PDF...');
    this.toastr.info('Génération du PDF...', 'Export');
    try {
      saveFile(await this.fetchPdf(type, id, extra), fileName || defaultPdfName(type, id));
      this.toastr.success('PDF téléchargé avec succès', 'Succès');
    } catch (err) {
      console.error(err);
      this.toastr.error('Erreur lors de la génération du PDF.', 'Erreur');
    } finally {
      this.busy.hide();
    }
  }

  async printPdf(type: DocumentType, id = 0, extra?: PdfExtra): Promise<void> {
    if (!this.browser) return;
    this.busy.show("Préparation de l'impression...");
    this.toastr.info("Préparation de l'impression...", 'Impression');
    try {
      const url = URL.createObjectURL(await this.fetchPdf(type, id, extra));
      const win = window.open(url, '_blank');
      if (win) win.addEventListener('load', () => win.print());
      this.toastr.success('Document prêt à imprimer', 'Succès');
    } catch (err) {
      console.error(err);
      this.toastr.error("Erreur lors de la préparation de l'impression", 'Erreur');
    } finally {
      this.busy.hide();
    }
  }
}
