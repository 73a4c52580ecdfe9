import { APIRequestContext, Page } from '@playwright/test';
import { API, ApiHeaders, produitByReference, salesWithOfflineId, sessionHeaders } from '../support/api';
import { expect, test } from '../support/backend-fixture';
import { queueSale, queuedSales, refusedSales } from '../support/offline-store';
import { ACCOUNTS, DEMO_PASSWORD, signIn } from '../support/session';
import { scanBarcode } from '../support/scanner';

/** The owner's session headers for one boutique, and that boutique's id. */
async function ownerHeadersFor(request: APIRequestContext, boutique: string): Promise<{ id: number; headers: ApiHeaders }> {
  const login = await request.post(`${API}/login`, {
    headers: { Accept: 'application/json' },
    data: { email: ACCOUNTS.admin, password: DEMO_PASSWORD },
  });
  const token = (await login.json()).access_token as string;
  const headers: ApiHeaders = { Authorization: `Bearer ${token}`, Accept: 'application/json' };
  const list = await (await request.get(`${API}/boutiques`, { headers })).json();
  const found = (Array.isArray(list) ? list : list.data).find((b: { nom: string }) => b.nom === boutique);
  return { id: found.id, headers: { ...headers, 'X-Boutique-Id': String(found.id) } };
}

/** A sale of one unit of a product of the boutique that has at least 5 in stock, as the point of sale posts it. */
async function oneUnitSale(request: APIRequestContext, headers: ApiHeaders, quantite = 1): Promise<Record<string, unknown>> {
  const produits = (await (await request.get(`${API}/produits`, { headers })).json()) as Array<Record<string, any>>;
  const produit = produits.find((p) => Number(p['stock']?.['quantite']) >= 5);
  expect(produit, 'un produit en stock').toBeTruthy();
  const prix = Number(produit!['stock']['prix_vente'] || produit!['prix_vente']);
  return {
    produits: [{ produits: { id: produit!['id'], nom: produit!['nom'] }, quantite, prix_vendu: prix }],
    montant_total: prix * quantite,
    type_paiement: 'contant',
    moyen_paiement: 'especes',
  };
}

/** Chooses a boutique from the shell, through the selection screen. */
async function switchTo(page: Page, boutique: string): Promise<void> {
  await page.locator('.kv-boutique-badge.kv-clickable').click();
  await expect(page).toHaveURL(/#\/admin\/select-boutique$/);
  await page.locator('.kv-portal-card', { hasText: boutique }).first().click();
  await expect(page.locator('.kv-titlebar')).toBeVisible();
}

test("une catégorie, un article de cette catégorie et sa vente créés pendant l'arrêt du backend arrivent au serveur avec ses identifiants", async ({
  page,
  request,
  backend,
}) => {
  await signIn(page, ACCOUNTS.gestionnaire);
  await expect(page.locator('.kv-titlebar')).toBeVisible();
  const headers = await sessionHeaders(page);
  await page.goto('/index.html#/produits/categories');
  await expect(page.locator('tbody tr').first()).toBeVisible();

  await backend.stop();
  await page.getByPlaceholder('Ex: Boissons, Épicerie...').fill('Boissons fraîches');
  await page.getByRole('button', { name: 'Enregistrer' }).click();
  await expect(page.locator('tbody tr', { hasText: 'Boissons fraîches' })).toBeVisible();

  await page.goto('/index.html#/produits/new');
  await page.getByLabel('Nom du produit').fill('Bissap 1L');
  await page.locator('select[formcontrolname="categorie_id"]').selectOption({ label: 'Boissons fraîches' });
  await page.getByLabel('Référence / Code-barres').fill('BIS-1L');
  await page.getByLabel('Quantité Initiale').fill('10');
  await page.getByLabel('Prix de Vente Standard').fill('800');
  await page.getByRole('button', { name: 'Enregistrer le Produit' }).click();
  await expect(page).toHaveURL(/#\/produits\/list$/);
  const row = page.locator('tbody tr', { hasText: 'Bissap 1L' });
  await expect(row).toContainText('Hors-ligne');
  await expect(row).toContainText('Boissons fraîches');

  await page.goto('/index.html#/vente/create');
  const posRow = page.locator('.kv-pos-row', { hasText: 'Bissap 1L' });
  await expect(posRow).toContainText('10 en stock');
  await page.locator('.kv-pos-header h1').click();
  await scanBarcode(page, 'BIS-1L');
  await page.keyboard.press('F3');
  await page.keyboard.press('F4');
  await expect(page.locator('.toast-message', { hasText: 'Vente enregistrée en local (mode hors-ligne)' })).toBeVisible();
  await expect(posRow).toContainText('9 en stock');
  await expect(page.locator('.kv-sync')).toContainText('3 élément(s) à synchroniser');
  const queued = await queuedSales(page);
  expect(queued).toHaveLength(1);
  const offlineId = queued[0]['offline_id'] as string;

  await backend.start();
  await page.locator('.kv-sync').click();
  await expect(
    page.locator('.toast-message', { hasText: '1 produit(s), 1 catégorie(s), 1 vente(s) synchronisé(s) avec succès avec le serveur !' }),
  ).toBeVisible();
  await expect(page.locator('.kv-sync')).toHaveCount(0);

  const bissap = await produitByReference(request, headers, 'BIS-1L');
  expect(bissap['id']).toBeGreaterThan(0);
  expect(bissap['categorie']['nom']).toBe('Boissons fraîches');
  expect(bissap['stock']['quantite']).toBe(9);
  expect(await salesWithOfflineId(request, offlineId)).toBe(1);

  // The sale sent again as it was queued (reply lost on the way back) records nothing more.
  const replay = await request.post(`${API}/ventes/sync-offline`, { headers, data: { ventes: queued } });
  expect(replay.ok()).toBeTruthy();
  expect((await replay.json()).synced).toEqual([expect.objectContaining({ offline_id: offlineId })]);
  expect(await salesWithOfflineId(request, offlineId)).toBe(1);
  expect((await produitByReference(request, headers, 'BIS-1L'))['stock']['quantite']).toBe(9);
});

test("à l'ouverture sans session : l'écran de connexion sans toast de refus, et aucune requête avant la connexion", async ({ page }) => {
  const sent: string[] = [];
  page.on('request', (r) => {
    if (r.url().startsWith(API)) sent.push(`${r.method()} ${r.url()}`);
  });
  // Every toast shown, however briefly.
  await page.addInitScript(() => {
    const shown: string[] = ((window as unknown as { kvToasts: string[] }).kvToasts = []);
    new MutationObserver(() => {
      for (const t of document.querySelectorAll('.toast-message')) {
        const text = t.textContent?.trim() ?? '';
        if (!shown.includes(text)) shown.push(text);
      }
    }).observe(document, { childList: true, subtree: true });
  });
  await page.goto('/index.html');
  await expect(page).toHaveURL(/#\/login$/);
  await expect(page.getByLabel('Adresse Email')).toBeVisible();
  await page.waitForTimeout(1500);
  expect(await page.evaluate(() => (window as unknown as { kvToasts: string[] }).kvToasts)).toEqual([]);
  expect(sent).toEqual([]);

  await signIn(page, ACCOUNTS.vendeur);
  await expect(page.locator('.kv-titlebar')).toBeVisible();
  expect(sent[0]).toBe(`POST ${API}/login`);
});

test('les ventes hors-ligne sont comptées et synchronisées par boutique : à la connexion, au changement de boutique, jamais sans session', async ({
  page,
  request,
  backend,
}) => {
  const centre = await ownerHeadersFor(request, 'Korvel Centre');
  const mode = await ownerHeadersFor(request, 'Korvel Mode');
  const syncRequests: string[] = [];
  page.on('request', (r) => {
    if (r.url().endsWith('/ventes/sync-offline')) syncRequests.push(r.headers()['x-boutique-id'] ?? '');
  });

  // Left by an earlier session on this machine: one sale in the Centre, two in Mode.
  await page.goto('/index.html#/login');
  const inCentre = await queueSale(page, centre.id, await oneUnitSale(request, centre.headers));
  const inMode = [
    await queueSale(page, mode.id, await oneUnitSale(request, mode.headers)),
    await queueSale(page, mode.id, await oneUnitSale(request, mode.headers)),
  ];

  await signIn(page, ACCOUNTS.admin);
  await expect(page).toHaveURL(/#\/admin\/select-boutique$/);
  await expect(page.locator('.kv-portal-card').first()).toBeVisible();
  expect(syncRequests, 'ni avant la connexion, ni sans boutique choisie').toEqual([]);

  // Backend out of reach: each boutique shows its own count.
  await backend.stop();
  await page.locator('.kv-portal-card', { hasText: 'Korvel Mode' }).first().click();
  await expect(page.locator('.kv-sync')).toContainText('2 élément(s) à synchroniser');
  await switchTo(page, 'Korvel Centre');
  await expect(page.locator('.kv-sync')).toContainText('1 élément(s) à synchroniser');

  // Back: each boutique's sales go as soon as it is chosen again.
  await backend.start();
  await switchTo(page, 'Korvel Mode');
  await expect(page.locator('.kv-sync')).toHaveCount(0);
  await expect.poll(() => salesWithOfflineId(request, inMode[1])).toBe(1);
  expect(await salesWithOfflineId(request, inMode[0])).toBe(1);
  expect(await salesWithOfflineId(request, inCentre)).toBe(0);

  await switchTo(page, 'Korvel Centre');
  await expect(page.locator('.kv-sync')).toHaveCount(0);
  await expect.poll(() => salesWithOfflineId(request, inCentre)).toBe(1);
  expect(await queuedSales(page)).toEqual([]);
  expect(syncRequests.filter((id) => id === String(mode.id)).length).toBeGreaterThan(0);
  expect(syncRequests.filter((id) => !id)).toEqual([]);
});

test('une vente refusée quitte la file pour la liste des ventes refusées, avec son motif, et les autres sont enregistrées dès la connexion', async ({
  page,
  request,
}) => {
  const centre = await ownerHeadersFor(request, 'Korvel Centre');
  await page.goto('/index.html#/login');
  const recorded = await queueSale(page, centre.id, await oneUnitSale(request, centre.headers));
  const refused = await queueSale(page, centre.id, await oneUnitSale(request, centre.headers, 1_000_000));

  await signIn(page, ACCOUNTS.gestionnaire);
  await expect(page.locator('.kv-refused')).toContainText('1 vente(s) refusée(s)');
  await expect(page.locator('.kv-sync')).toHaveCount(0);
  expect(await salesWithOfflineId(request, recorded)).toBe(1);
  expect(await salesWithOfflineId(request, refused)).toBe(0);
  expect(await queuedSales(page)).toEqual([]);

  await page.locator('.kv-refused').click();
  await expect(page).toHaveURL(/#\/ventes\/refusees$/);
  const detail = page.locator('.kv-refused-detail');
  await expect(detail.locator('.kv-reason')).toContainText(/stock/i);
  await expect(detail.locator('.kv-lines tbody tr')).toHaveCount(1);
  await expect(detail.locator('.kv-lines')).toContainText('1,000,000');

  await detail.getByRole('button', { name: 'Supprimer' }).click();
  await page.locator('.kv-modal').getByRole('button', { name: 'Supprimer' }).click();
  await expect(page.getByText('Aucune vente refusée sur cet appareil.')).toBeVisible();
  await expect(page.locator('.kv-refused')).toHaveCount(0);
  expect(await refusedSales(page)).toEqual([]);
});
