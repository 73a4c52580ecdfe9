import { ChangeDetectorRef } from '@angular/core';
import { MonoTypeOperatorFunction, tap } from 'rxjs';

/**
 * The shell around every screen is OnPush: a reply that changes plain fields must mark the
 * screen for checking, or it stays as it was until the next click.
 */
export function refreshView<T>(cdr: ChangeDetectorRef): MonoTypeOperatorFunction<T> {
  const mark = () => cdr.markForCheck();
  return tap({ next: mark, error: mark, complete: mark });
}
