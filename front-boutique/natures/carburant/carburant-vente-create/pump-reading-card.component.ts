import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';
import { fuelOf, ManualUnit, SessionLine } from '../fuel';

/** One pump of the session: its meter reading or manual quantity, and the litres sold. */
@Component({
  selector: 'app-pump-reading-card',
  imports: [DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './pump-reading-card.component.html',
  styleUrl: './carburant-vente-create.component.scss',
})
export class PumpReadingCardComponent {
  readonly line = input.required<SessionLine>();
  readonly endIndex = output<string>();
  readonly manual = output<{ unit: ManualUnit; quantity: string }>();
  readonly switched = output<void>();
  readonly removed = output<void>();

  protected fuel(): ReturnType<typeof fuelOf> {
    return fuelOf(this.line().produits);
  }

  /**
   * An end index below the start is put back to the start; the field must show it even though the
   * line's end index (already the start) did not change, so no binding would repaint it.
   */
  protected endChanged(field: HTMLInputElement): void {
    this.endIndex.emit(field.value);
    if (Number(field.value) < this.line().index_depart) field.value = String(this.line().index_depart);
  }

  protected unitChanged(unit: string): void {
    this.manual.emit({ unit: unit as ManualUnit, quantity: String(this.line().manual_qty) });
  }
}
