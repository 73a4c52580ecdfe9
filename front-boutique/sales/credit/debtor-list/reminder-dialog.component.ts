import { ChangeDetectionStrategy, Component, OnInit, inject, input, output } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { Debtor } from '../credit.model';
import { reminderMessage, whatsappLink } from './reminder';

/** The WhatsApp reminder of one debtor: invoices, an editable text, then the conversation. */
@Component({
  selector: 'app-reminder-dialog',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [FormsModule],
  template: `
    <div class="kv-modal-overlay">
      <div class="kv-modal kv-reminder" role="dialog" aria-label="Relance Recouvrement WhatsApp">
        @let d = debtor();
        <h3>Relance Recouvrement WhatsApp</h3>
        <p class="kv-muted">Destinataire : <strong>{{ d.nom }}</strong> ({{ d.telephone || '—' }})</p>
        @if (d.factures?.length) {
          <h4>Factures Incluses & Échéances</h4>
          <ul>
            @for (f of d.factures; track f.id) {
              <li>
                <strong>#FAC-{{ f.id }}</strong> du {{ f.date_vente }}
                <b [class.kv-late]="f.days > 30" [class.kv-soon]="f.days <= 30"> (Échéance: {{ f.date_echeance }}) </b>
                <span>{{ f.montant_formate }}</span>
              </li>
            }
          </ul>
        }
        <label class="kv-field">
          <span> Message de Relance Personnalisé </span>
          <textarea class="kv-input" rows="7" [(ngModel)]="text"></textarea>
          <small class="kv-muted"> Vous pouvez ajuster le texte ci-dessus avant d'ouvrir la conversation WhatsApp. </small>
        </label>
        <p>Montant total réclamé : <strong>{{ n(d.total_dette) }} FCFA</strong></p>
        <div class="kv-modal-actions">
          <button type="button" class="kv-btn" (click)="closed.emit()"> Annuler </button>
          <button type="button" class="kv-btn kv-btn-primary" (click)="send()"><i class="bi bi-whatsapp"></i> Ouvrir WhatsApp & Envoyer </button>
        </div>
      </div>
    </div>
  `,
  styleUrl: './reminder-dialog.component.scss',
})
export class ReminderDialogComponent implements OnInit {
  private readonly toastr = inject(ToastrService);

  readonly debtor = input.required<Debtor>();
  readonly shop = input<string | null>(null);
  readonly closed = output<void>();

  protected readonly n = formatDisplayNumber;
  protected text = '';

  ngOnInit(): void {
    this.text = reminderMessage(this.debtor(), this.shop());
  }

  protected send(): void {
    const tel = this.debtor().clean_tel;
    if (!tel) {
      this.toastr.warning('Aucun numéro de téléphone valide pour ce client');
      return;
    }
    window.open(whatsappLink(tel, this.text), '_blank');
    this.closed.emit();
  }
}
