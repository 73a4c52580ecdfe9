import { HttpInterceptorFn } from '@angular/common/http';
import { inject } from '@angular/core';
import { rewriteRequestUrl } from './api-url';
import { commonHeaders } from './common-headers';
import { ENVIRONMENT } from './environment.token';

/** Points every request at this build's backend and adds the session headers. */
export const apiRequestInterceptor: HttpInterceptorFn = (req, next) => {
  const settings = inject(ENVIRONMENT);
  const url = rewriteRequestUrl(req.url, settings);
  if (url.startsWith('assets/')) return next(req.clone({ url }));
  return next(req.clone({ url, setHeaders: commonHeaders() }));
};
