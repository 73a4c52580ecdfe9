import { APIRequestContext, Page } from '@playwright/test';
import { API, ApiHeaders, produitByReference, salesWithOfflineId, sessionHeaders } from '../support/api';
import { expect, test } from '../support/backend-fixture';
import { queuedSales } from '../support/offline-store';
import { ACCOUNTS, signIn } from '../support/session';
import { scanBarcode } from '../support/scanner';

async function openPointOfSale(page: Page, account: string = ACCOUNTS.gestionnaire): Promise<void> {
  await signIn(page, account);
  await expect(page.locator('.kv-titlebar')).toBeVisible();
  await page.goto('/index.html#/vente/create');
  await expect(page.locator('.kv-pos-row').first()).toBeVisible();
}

const row = (page: Page, name: string) => page.locator('.kv-pos-row', { hasText: name });

/** Adds a product by its name through the search box: other suites' products may push it off the first page. */
async function pick(page: Page, name: string): Promise<void> {
  const search = page.locator('#posSearchInput');
  await search.fill(name);
  await row(page, name).click();
  await search.fill('');
}

async function stockOf(request: APIRequestContext, headers: ApiHeaders, reference: string): Promise<number> {
  return Number((await produitByReference(request, headers, reference))['stock']?.['quantite'] ?? NaN);
}

test.describe('point de vente', () => {
  test('vend deux articles au clic et un au scanner, payé par Wave, puis facture, ticket et PDF', async ({ page }) => {
    await openPointOfSale(page);

    await pick(page, 'Sucre en poudre 1kg');
    await expect(
      page.locator('.toast-message', {
        hasText: 'Sucre en poudre 1kg ajouté au panier',
      }),
    ).toBeVisible();
    await pick(page, 'Savon de Marseille');

    // A scanner types fast outside any field and ends with Enter.
    await page.locator('.kv-pos-header h1').click();
    await scanBarcode(page, 'HUI-1L');
    await expect(
      page.locator('.toast-message', {
        hasText: "Scanné : Huile d'arachide 1L",
      }),
    ).toBeVisible();
    await expect(page.locator('.kv-cart-count')).toHaveText('3');

    // Typing the same code in the search box filters instead of scanning.
    await page.locator('#posSearchInput').pressSequentially('SAV', { delay: 15 });
    await page.keyboard.press('Enter');
    await expect(page.locator('.kv-pos-row')).toHaveCount(1);
    await expect(page.locator('.kv-cart-count')).toHaveText('3');

    await page.keyboard.press('F3');
    await page.locator('.kv-pay-btn', { hasText: 'Wave' }).click();
    const net = 750 + 400 + 1500;
    await expect(page.getByTestId('net-total')).toHaveText(`${net.toLocaleString('en-US')} FCFA`);
    await expect(page.locator('.kv-payment input[type=number]')).toHaveValue(String(net));
    await page.getByRole('button', { name: /Valider la Transaction/ }).click();

    await expect(page.locator('.kv-confirm')).toContainText('Vente Réussie');
    await page.locator('.kv-confirm').getByRole('button', { name: 'Facture' }).click();
    await expect(page).toHaveURL(/#\/clients\/facture\/\d+$/);

    const a4 = page.getByTestId('invoice-a4');
    await expect(a4).toContainText(/FAC-\d{4}-\d{5}/);
    await expect(a4).toContainText('Wave Mobile Money');
    await expect(a4).toContainText("Huile d'arachide 1L");
    await expect(a4).toContainText('Net Encaissé (Comptant)');

    await page.getByRole('button', { name: 'Ticket Caisse (80mm)' }).click();
    const ticket = page.getByTestId('invoice-ticket');
    await expect(ticket).toContainText(`TOTAL NET :${net.toLocaleString('en-US')} FCFA`);
    await expect(page.getByRole('button', { name: 'Imprimer Ticket (80mm)' })).toBeVisible();

    await page.getByRole('button', { name: 'Facture A4 Standard' }).click();
    const number = (await a4.locator('text=/FAC-\\d{4}-\\d{5}/').first().innerText()).match(/FAC-\d{4}-\d{5}/)![0];
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'PDF Officiel' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe(`Facture_${number}.pdf`);
    const stream = await file.createReadStream();
    const head = await new Promise<string>((resolve) => stream.once('data', (c: Buffer) => resolve(c.subarray(0, 5).toString())));
    expect(head).toBe('%PDF-');
  });

  test('vend pendant que le backend est arrêté, puis synchronise une seule fois', async ({ page, request, backend }) => {
    await openPointOfSale(page);
    const headers = await sessionHeaders(page);
    const before = await stockOf(request, headers, 'SAV-MAR');

    await backend.stop();
    await pick(page, 'Savon de Marseille');
    await page.keyboard.press('F3');
    await page.getByRole('button', { name: /Valider la Transaction/ }).click();
    await expect(
      page.locator('.toast-message', {
        hasText: 'Vente enregistrée en local (mode hors-ligne)',
      }),
    ).toBeVisible();
    await page.locator('#posSearchInput').fill('Savon de Marseille');
    await expect(row(page, 'Savon de Marseille')).toContainText(`${before - 1} en stock`);
    await expect(page.locator('.kv-sync')).toContainText('1 élément(s) à synchroniser');
    const queued = await queuedSales(page);
    expect(queued).toHaveLength(1);
    const offlineId = queued[0]['offline_id'] as string;
    expect(offlineId).toMatch(/^off_\d+_[a-z0-9]{6}$/);

    await backend.start();
    const synced = page.waitForResponse((r) => r.url() === `${API}/ventes/sync-offline`);
    await page.locator('.kv-sync').click();
    await expect(
      page.locator('.toast-message', {
        hasText: '1 vente(s) synchronisé(s) avec succès avec le serveur !',
      }),
    ).toBeVisible();
    const [recorded] = (await (await synced).json()).synced as Array<{ offline_id: string; venteID: number }>;
    expect(recorded.offline_id).toBe(offlineId);
    await expect(page.locator('.kv-sync')).toHaveCount(0);
    expect(await queuedSales(page)).toHaveLength(0);
    expect(await salesWithOfflineId(request, offlineId)).toBe(1);
    expect(await stockOf(request, headers, 'SAV-MAR')).toBe(before - 1);

    // Replaying the same queued sale is recognised as that sale and moves no stock again.
    const replay = await request.post(`${API}/ventes/sync-offline`, {
      headers,
      data: { ventes: queued },
    });
    expect(replay.ok()).toBeTruthy();
    expect((await replay.json()).synced).toEqual([expect.objectContaining({ offline_id: offlineId, venteID: recorded.venteID })]);
    expect(await salesWithOfflineId(request, offlineId)).toBe(1);
    expect(await stockOf(request, headers, 'SAV-MAR')).toBe(before - 1);
  });

  test('une vente à crédit plafonne la remise de ligne, garde le champ corrigé et reçoit l\'acompte', async ({ page, request }) => {
    await openPointOfSale(page);
    await pick(page, 'Sucre en poudre 1kg');
    await pick(page, 'Savon de Marseille');
    await page.keyboard.press('F3');
    const sugar = page.locator('.kv-line', { hasText: 'Sucre en poudre 1kg' });
    const discount = sugar.locator('.kv-line-controls label', { hasText: 'Remise' }).locator('input');
    await discount.fill('5000');
    await discount.press('Tab');
    // The discount cannot exceed the line: the field shows what the till kept.
    await expect(discount).toHaveValue('750');
    await expect(page.getByTestId('net-total')).toHaveText('400 FCFA');

    // A paid method's amount received must not follow the sale onto credit.
    await page.locator('.kv-pay-btn', { hasText: 'Espèces' }).click();
    await page.locator('.kv-presets button', { hasText: '10,000' }).click();
    await page.locator('.kv-pay-btn', { hasText: 'À Crédit' }).click();
    await page.getByLabel('Acompte / Avance Immédiate').fill('100');
    const posted = page.waitForResponse((r) => r.url() === `${API}/ventes` && r.request().method() === 'POST');
    await page.getByRole('button', { name: /Valider la Transaction/ }).click();
    const reply = await posted;
    const body = reply.request().postDataJSON();
    expect(body.produits.map((l: { remise_unitaire: number }) => l.remise_unitaire)).toEqual([750, 0]);
    expect([body.remise, body.montant_total, body.montant_recu, body.montant_avance]).toEqual([750, 400, 100, 100]);
    const venteId = (await reply.json()).venteID as number;

    const headers = await sessionHeaders(page);
    const [invoice] = await (await request.get(`${API}/facture/${venteId}`, { headers })).json();
    expect([invoice.montant_remis, invoice.montant_total, invoice.montant_recu, invoice.montant_restant]).toEqual([750, 400, 100, 300]);

    await page.goto(`/index.html#/clients/facture/${venteId}`);
    await page.getByRole('button', { name: 'Ticket Caisse (80mm)' }).click();
    const ticket = page.getByTestId('invoice-ticket');
    await expect(ticket).toContainText('Montant Reçu :100 FCFA');
    await expect(ticket).toContainText('Solde Dû (Crédit) :300 FCFA');
    await expect(ticket).toContainText(`FAC-${invoice.dateFacture.slice(0, 4)}-${String(venteId).padStart(5, '0')}`);
  });

  test('un vendeur ouvre aussi la facture de sa vente', async ({ page }) => {
    await openPointOfSale(page, ACCOUNTS.vendeur);
    await pick(page, 'Sucre en poudre 1kg');
    await page.keyboard.press('F3');
    await page.keyboard.press('F4');
    await page.locator('.kv-confirm').getByRole('button', { name: 'Facture' }).click();
    await expect(page).toHaveURL(/#\/produits\/facture\/\d+$/);
    await expect(page.getByTestId('invoice-a4')).toContainText('Sucre en poudre 1kg');
  });
});
