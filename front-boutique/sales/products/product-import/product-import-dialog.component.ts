import { DecimalPipe } from '@angular/common';
import { HttpClient } from '@angular/common/http';
import { Component, inject, input, output } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { csvBlob, saveFile } from '../../documents/save-file';
import { Categorie } from '../product.model';
import { IMPORT_HEADER, IMPORT_TEMPLATE, IMPORT_TEMPLATE_NAME, ImportCheck, checkImportFile, isCsvFile } from '../product-import-csv';

/** Bulk product import from a ";" separated file, checked and previewed before it is sent. */
@Component({
  selector: 'app-product-import-dialog',
  imports: [DecimalPipe, FormsModule],
  templateUrl: './product-import-dialog.component.html',
  styleUrl: './product-import-dialog.component.scss',
})
export class ProductImportDialogComponent {
  private readonly http = inject(HttpClient);
  private readonly data = inject(DataService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);

  readonly categories = input<Categorie[]>([]);
  readonly closed = output<void>();
  readonly imported = output<void>();

  protected readonly header = IMPORT_HEADER;
  protected categorieId: number | null = null;
  protected file: File | null = null;
  protected check: ImportCheck | null = null;
  protected dragging = false;

  protected get ready(): boolean {
    return !!this.categorieId && !!this.file && !!this.check?.ok;
  }

  protected downloadTemplate(): void {
    saveFile(csvBlob(IMPORT_TEMPLATE), IMPORT_TEMPLATE_NAME);
    this.toastr.info("Modèle CSV téléchargé. Remplissez-le sans modifier la ligne d'en-tête.", 'Modèle CSV');
  }

  protected onPicked(event: Event): void {
    const input = event.target as HTMLInputElement;
    const file = input.files?.[0];
    input.value = '';
    if (file) void this.take(file);
  }

  protected onDrop(event: DragEvent): void {
    event.preventDefault();
    this.dragging = false;
    const file = event.dataTransfer?.files?.[0];
    if (file) void this.take(file);
  }

  private async take(file: File): Promise<void> {
    if (!isCsvFile(file)) {
      this.toastr.error('Veuillez sélectionner un fichier au format .csv', 'Format non supporté');
      return;
    }
    this.file = file;
    this.check = checkImportFile(await file.text());
  }

  protected removeFile(): void {
    this.file = null;
    this.check = null;
  }

  protected submit(): void {
    if (!this.categorieId || !this.file) {
      this.toastr.warning('Veuillez sélectionner une catégorie et un fichier CSV valide', 'Données manquantes');
      return;
    }
    if (!this.check?.ok) {
      this.toastr.error("Le format du fichier CSV n'est pas conforme. Veuillez télécharger le modèle ci-dessus.", 'Format incorrect');
      return;
    }
    const form = new FormData();
    form.append('file', this.file, this.file.name);
    form.append('categorie_id', String(this.categorieId));
    this.busy.show('Importation des produits...');
    this.http
      .post<{ message?: string }>(`${EndpointCatalogue.API_URL}/produits/import-csv`, form, { headers: this.data.getHeaders() })
      .subscribe({
        next: (reply) => {
          this.busy.hide();
          this.toastr.success(reply?.message || 'Importation réussie avec succès !', 'Succès');
          this.imported.emit();
        },
        error: () => {
          this.busy.hide();
          this.toastr.error(
            "Échec de l'importation. Vérifiez que le séparateur utilisé est bien un point-virgule (;).",
            "Erreur d'importation",
          );
        },
      });
  }
}
