import { ChangeDetectionStrategy, Component, inject, input, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { BoutiqueStyle, CURRENCY_PRESETS, PRIMARY_PRESETS, SECONDARY_PRESETS, previewMonogram } from '../boutique-form';
import { checkLogoFile, shrinkLogo } from '../logo';

/**
 * The document style of a boutique (print format, currency, logo, colours, slogan and, in the full
 * form, the footer and a live preview), shared by both boutique forms. Edits the given object.
 */
@Component({
  selector: 'app-boutique-style',
  imports: [FormsModule],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './boutique-style.component.html',
  styleUrl: './boutique-style.component.scss',
})
export class BoutiqueStyleComponent {
  private readonly toastr = inject(ToastrService);

  readonly style = input.required<BoutiqueStyle>();
  /** Name and phone shown in the preview. */
  readonly nom = input('');
  readonly telephone = input('');
  /** The boutique-with-manager form shows no footer and no preview. */
  readonly compact = input(false);

  protected readonly primaries = PRIMARY_PRESETS;
  protected readonly secondaries = SECONDARY_PRESETS;
  protected readonly currencies = CURRENCY_PRESETS;
  protected readonly monogram = previewMonogram;
  protected readonly reading = signal(false);

  protected get formats() {
    const compact = this.compact();
    return [
      { value: '80mm', label: 'Ticket Caisse (80mm)', hint: compact ? 'Thermique POS' : 'Imprimante thermique POS' },
      { value: 'A4', label: 'Facture A4 Standard', hint: compact ? 'Bureautique' : 'Grand format bureautique' },
      { value: 'A5', label: 'Format A5 Compact', hint: compact ? 'Économique' : 'Demi-page économique' },
    ];
  }

  protected async onLogo(event: Event): Promise<void> {
    const field = event.target as HTMLInputElement;
    const file = field.files?.[0];
    field.value = '';
    if (!file) return;
    const check = checkLogoFile(file);
    if (!check.ok) {
      this.toastr.warning(check.message, check.title);
      return;
    }
    this.reading.set(true);
    try {
      this.style().logo = await shrinkLogo(file);
    } catch {
      this.toastr.warning('Veuillez sélectionner un fichier image valide (PNG, JPG, SVG).', 'Format Invalide');
    } finally {
      this.reading.set(false);
    }
  }
}
