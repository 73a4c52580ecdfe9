import { API, produitByReference, salesWithOfflineId, sessionHeaders } from '../support/api';
import { expect, test } from '../support/backend-fixture';
import { queuedSales } from '../support/offline-store';
import { ACCOUNTS, signIn } from '../support/session';
import { scanBarcode } from '../support/scanner';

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
