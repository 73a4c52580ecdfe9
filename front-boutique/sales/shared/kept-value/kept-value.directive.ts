import { Directive, DoCheck, ElementRef, inject, input } from '@angular/core';

/**
 * Binds a field to a value the screen's rules may correct (a discount raised to the line discounts,
 * a quantity lowered to the stock). Angular writes a binding only when its value changes, so a
 * correction back to the value already shown would leave the typed text on screen: once the user
 * confirms or leaves the field, it shows the value the rules kept.
 */
@Directive({
  selector: 'input[appKeptValue]',
  host: { '[value]': 'appKeptValue()', '(change)': 'settle()', '(blur)': 'settle()' },
})
export class KeptValueDirective implements DoCheck {
  readonly appKeptValue = input<unknown>();
  private readonly field = inject<ElementRef<HTMLInputElement>>(ElementRef).nativeElement;
  private settling = false;

  protected settle(): void {
    this.settling = true;
  }

  /** Runs in the check that follows the event, after the screen's handler has applied its rules. */
  ngDoCheck(): void {
    if (!this.settling) return;
    this.settling = false;
    const kept = String(this.appKeptValue() ?? '');
    if (this.field.value !== kept) this.field.value = kept;
  }
}
