import { Page, expect, test } from '@playwright/test';
import { API, sessionHeaders } from '../support/api';
import { signInAsAdminInto } from '../support/session';

const toast = (page: Page, text: string) => page.locator('.toast-message', { hasText: text });

test('9 m d’un pagne vendu par lot de 6 m à 12 000 font 18 000 enregistrés ; une ligne à 0 bloque la vente', async ({ page, request }) => {
  await signInAsAdminInto(page, 'Korvel Mode');
  await page.goto('/index.html#/vente/create');

  const wax = page.locator('.kv-sale-row', { hasText: 'Wax hollandais' });
  await expect(wax).toContainText('Mètres');
  await wax.click();
  await expect(toast(page, 'Wax hollandais ajouté au panier')).toBeVisible();
  await page.locator('.kv-sale-row', { hasText: 'Chemise en lin' }).click();
  await page.getByRole('button', { name: /Panier/ }).click();

  const waxLine = page.getByRole('article', { name: 'Wax hollandais' });
  await waxLine.getByRole('spinbutton').fill('9');
  await waxLine.getByRole('spinbutton').press('Tab');
  await expect(waxLine).toContainText('18,000 F');

  const shirt = page.getByRole('article', { name: 'Chemise en lin' });
  await shirt.getByRole('button', { name: 'Moins' }).click();
  await shirt.getByRole('button', { name: 'Moins' }).click();
  await expect(shirt.getByRole('spinbutton')).toHaveValue('0');
  await expect(page.locator('.kv-checkout-total')).toContainText('18,000 FCFA');
  await page.getByRole('button', { name: 'Valider la Vente' }).click();
  await expect(toast(page, 'Quantité nulle pour Chemise en lin')).toBeVisible();

  await shirt.getByRole('button', { name: 'Supprimer' }).click();
  await page.getByLabel('Nom du Client').fill('Mariam Traoré');
  await page.getByLabel('Téléphone').fill('70 55 44 33');
  await page.getByRole('button', { name: 'Valider la Vente' }).click();
  await expect(page.getByRole('alert', { name: 'Vente enregistrée avec succès', exact: true })).toBeVisible();

  const headers = await sessionHeaders(page);
  const recent = (await (await request.get(`${API}/recentvente`, { headers })).json()) as Array<Record<string, any>>;
  const line = recent.find((l) => l['produit']?.['nom'] === 'Wax hollandais' && Number(l['quantite']) === 9);
  expect(line, 'la ligne de 9 m').toBeTruthy();
  expect(Number(line!['prix_unitaire']) * 9).toBe(18000);
});
