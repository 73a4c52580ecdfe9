import { EnvironmentInjector, inject, runInInjectionContext } from '@angular/core';
import { CanActivateFn, GuardResult, MaybeAsync } from '@angular/router';
import { firstValueFrom, isObservable } from 'rxjs';

async function settle(result: MaybeAsync<GuardResult>): Promise<GuardResult> {
  return isObservable(result) ? firstValueFrom(result) : result;
}

/**
 * Runs guards one after another and stops at the first that refuses or redirects,
 * so that a later guard neither shows a second toast nor asks the backend for nothing.
 */
export function inOrder(...guards: CanActivateFn[]): CanActivateFn {
  return async (route, state) => {
    const injector = inject(EnvironmentInjector);
    for (const guard of guards) {
      const result = await settle(runInInjectionContext(injector, () => guard(route, state)));
      if (result !== true) return result;
    }
    return true;
  };
}
