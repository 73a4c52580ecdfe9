import { HttpInterceptorFn } from '@angular/common/http';
import { inject } from '@angular/core';
import { throwError } from 'rxjs';
import { needsSession } from '../offline/offline-policy';
import { ApiError } from './api-error';
import { resolveApiUrl, rewriteRequestUrl } from './api-url';
import { commonHeaders } from './common-headers';
import { ENVIRONMENT } from './environment.token';

/** What a caller sees when it asks for something that needs a session before anyone signed in. */
export const NO_SESSION_MESSAGE = 'Aucune session ouverte : veuillez vous connecter.';

/**
 * Points every request at this build's backend and adds the session headers. A request that needs
 * a session never leaves without one: the backend's 401 would end, with an alarming toast, a
 * session that never began.
 */
export const apiRequestInterceptor: HttpInterceptorFn = (req, next) => {
  const settings = inject(ENVIRONMENT);
  const url = rewriteRequestUrl(req.url, settings);
  if (url.startsWith('assets/')) return next(req.clone({ url }));
  const headers = commonHeaders();
  if (!headers['Authorization'] && needsSession(url, resolveApiUrl(settings))) {
    return throwError(() => new ApiError(NO_SESSION_MESSAGE, 401));
  }
  return next(req.clone({ url, setHeaders: headers }));
};
