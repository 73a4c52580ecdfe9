import { APIRequestContext, Locator, Page, expect } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { API, ApiHeaders, produitByReference, sessionHeaders } from '../support/api';
import { ACCOUNTS, signIn } from '../support/session';

/** Signs in and answers the session's API headers once the shell is up. */
export async function openSession(page: Page, account: string = ACCOUNTS.gestionnaire): Promise<ApiHeaders> {
  await signIn(page, account);
  await expect(page.locator('.kv-titlebar')).toBeVisible();
  return sessionHeaders(page);
}

export interface SaleLine {
  reference: string;
  quantite: number;
  prix?: number;
}

/** A sale posted as the counter posts it; answers the sale id. */
export async function postSale(request: APIRequestContext, headers: ApiHeaders, lines: SaleLine[], fields: Record<string, unknown> = {}): Promise<number> {
  const produits = [];
  for (const l of lines) {
    const p = await produitByReference(request, headers, l.reference);
    produits.push({ produits: { id: p['id'] }, quantite: l.quantite, ...(l.prix === undefined ? {} : { prix: l.prix, prix_vendu: l.prix }) });
  }
  const reply = await request.post(`${API}/ventes`, {
    headers,
    data: { produits, type_paiement: 'contant', moyen_paiement: 'especes', client_nom: 'ANONYME', ...fields },
  });
  expect(reply.status(), await reply.text()).toBe(201);
  return (await reply.json()).venteID as number;
}

export async function stockOf(request: APIRequestContext, headers: ApiHeaders, reference: string): Promise<number> {
  return Number((await produitByReference(request, headers, reference))['stock']?.['quantite'] ?? NaN);
}

export async function agingTotal(request: APIRequestContext, headers: ApiHeaders): Promise<number> {
  const reply = await request.get(`${API}/clients/aging-balance`, { headers });
  expect(reply.ok()).toBeTruthy();
  return Number((await reply.json()).total_receivables);
}

/** The text of a PDF file, as poppler reads it. */
export function pdfText(path: string): string {
  return execFileSync('pdftotext', ['-layout', path, '-'], { encoding: 'utf8' });
}

/** A toast with this text (French digit groups may use any space). */
export const toast = (page: Page, text: string | RegExp) => page.locator('.toast-message', { hasText: text });

/** The journal row of a sale, on the journal's first period (today). */
export const journalRow = (page: Page, saleId: number) => page.locator('tr', { hasText: `#${String(saleId).padStart(4, '0')}` });

/** Chooses the first option of a select whose text contains `text`. */
export async function chooseOption(select: Locator, text: string): Promise<void> {
  const index = await select.locator('option').evaluateAll((options, wanted) => options.findIndex((o) => (o.textContent ?? '').includes(wanted)), text);
  expect(index, `option « ${text} »`).toBeGreaterThan(-1);
  await select.selectOption({ index });
}
