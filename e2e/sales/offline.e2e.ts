import { expect, test } from '@playwright/test';
import { ACCOUNTS, signIn } from '../support/session';

const API = 'http://127.0.0.1:8001/api';

test('une catégorie, un article de cette catégorie et sa vente créés hors-ligne arrivent au serveur avec ses identifiants', async ({
  page,
  request,
}) => {
  await signIn(page, ACCOUNTS.gestionnaire);
  await expect(page.locator('.kv-titlebar')).toBeVisible();
  await page.goto('/index.html#/produits/categories');
  await expect(page.locator('tbody tr').first()).toBeVisible();

  // From here on the backend cannot be reached.
  await page.route(`${API}/**`, (route) => route.abort('connectionrefused'));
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
  await expect(page.locator('.kv-pos-row', { hasText: 'Bissap 1L' })).toBeVisible();
  await page.locator('.kv-pos-header h1').click();
  await page.keyboard.type('BIS-1L', { delay: 15 });
  await page.keyboard.press('Enter');
  await page.keyboard.press('F3');
  await page.keyboard.press('F4');
  await expect(page.locator('.toast-message', { hasText: 'Vente enregistrée en local (mode hors-ligne)' })).toBeVisible();
  await expect(page.locator('.kv-sync')).toContainText('3 élément(s) à synchroniser');

  await page.unroute(`${API}/**`);
  await page.locator('.kv-sync').click();
  await expect(
    page.locator('.toast-message', { hasText: '1 produit(s), 1 catégorie(s), 1 vente(s) synchronisé(s) avec succès avec le serveur !' }),
  ).toBeVisible();

  const headers = await page.evaluate(() => ({
    Authorization: `Bearer ${localStorage.getItem('access_token')}`,
    Accept: 'application/json',
  }));
  const produits = (await (await request.get(`${API}/produits`, { headers })).json()) as Array<Record<string, any>>;
  const bissap = produits.filter((p) => p['reference'] === 'BIS-1L');
  expect(bissap).toHaveLength(1);
  expect(bissap[0]['id']).toBeGreaterThan(0);
  expect(bissap[0]['categorie']['nom']).toBe('Boissons fraîches');
  expect(bissap[0]['stock']['quantite']).toBe(9);
});
