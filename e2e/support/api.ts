import { APIRequestContext, Page, expect } from '@playwright/test';
import { ACCOUNTS, DEMO_PASSWORD } from './session';

export const API = 'http://127.0.0.1:8001/api';

export type ApiHeaders = Record<string, string>;

/** The headers the page's signed-in session sends to the backend. */
export function sessionHeaders(page: Page): Promise<ApiHeaders> {
  return page.evaluate(() => ({
    Authorization: `Bearer ${localStorage.getItem('access_token')}`,
    'X-Boutique-Id': localStorage.getItem('boutique_id') ?? '',
    Accept: 'application/json',
  }));
}

/** A product of the session's boutique, as the backend lists it. */
export async function produitByReference(request: APIRequestContext, headers: ApiHeaders, reference: string): Promise<Record<string, any>> {
  const reply = await request.get(`${API}/produits`, { headers });
  expect(reply.ok()).toBeTruthy();
  const found = ((await reply.json()) as Array<Record<string, any>>).filter((p) => p['reference'] === reference);
  expect(found, `produits de référence ${reference}`).toHaveLength(1);
  return found[0];
}

/**
 * How many sales the backend holds under this offline id, read from the owner's SQL backup
 * (the only reply that lists the recorded sales themselves).
 */
export async function salesWithOfflineId(request: APIRequestContext, offlineId: string): Promise<number> {
  const login = await request.post(`${API}/login`, {
    headers: { Accept: 'application/json' },
    data: { email: ACCOUNTS.admin, password: DEMO_PASSWORD },
  });
  expect(login.ok()).toBeTruthy();
  const token = (await login.json()).access_token as string;
  const headers = { Authorization: `Bearer ${token}`, Accept: 'application/json' };
  try {
    const dump = await request.get(`${API}/backup/download`, { headers });
    expect(dump.ok()).toBeTruthy();
    return (await dump.text()).split(`'${offlineId}'`).length - 1;
  } finally {
    await request.post(`${API}/logout`, { headers });
  }
}
