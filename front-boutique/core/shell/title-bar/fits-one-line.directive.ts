import { DestroyRef, Directive, ElementRef, afterNextRender, inject, input } from '@angular/core';

/**
 * Keeps a bar's pieces on one line whatever the window, the menu and the status chips: it adds
 * `kv-fit-1`, `kv-fit-2`, … to the bar, one more at a time, until its pieces fit its width, and
 * starts again from none when the bar is resized or its content changes. The bar's styles say
 * what each step makes more compact; the pieces themselves never shrink, so they never overlap.
 * Only in-flow pieces count: an open drop-down does not make the bar more compact.
 */
@Directive({ selector: '[appFitsOneLine]' })
export class FitsOneLineDirective {
  /** How many compaction steps the bar's styles define. */
  readonly appFitsOneLine = input.required<number>();
  private readonly bar = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;

  constructor() {
    const destroyRef = inject(DestroyRef);
    afterNextRender(() => {
      if (typeof ResizeObserver === 'undefined') return;
      const fit = () => this.fit();
      const resized = new ResizeObserver(fit);
      const changed = new MutationObserver(fit);
      resized.observe(this.bar);
      changed.observe(this.bar, { childList: true, subtree: true, characterData: true });
      fit();
      destroyRef.onDestroy(() => {
        resized.disconnect();
        changed.disconnect();
      });
    });
  }

  private fit(): void {
    const steps = this.appFitsOneLine();
    for (let step = 1; step <= steps; step++) this.bar.classList.remove(`kv-fit-${step}`);
    for (let step = 1; step <= steps && this.overflows(); step++) this.bar.classList.add(`kv-fit-${step}`);
  }

  /** Width the in-flow pieces need (spacers excluded) against the width the bar offers. */
  private overflows(): boolean {
    const style = getComputedStyle(this.bar);
    const inFlow = [...this.bar.children].filter((el) => {
      const s = getComputedStyle(el);
      return s.position !== 'absolute' && s.position !== 'fixed' && s.display !== 'none';
    });
    const pieces = inFlow.filter((el) => getComputedStyle(el).flexGrow === '0');
    const gap = parseFloat(style.columnGap) || 0;
    const needed = pieces.reduce((sum, el) => sum + el.getBoundingClientRect().width, 0) + gap * Math.max(0, inFlow.length - 1);
    const offered = this.bar.clientWidth - (parseFloat(style.paddingLeft) || 0) - (parseFloat(style.paddingRight) || 0);
    return needed > offered;
  }
}
