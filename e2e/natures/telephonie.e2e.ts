import { Page, expect, test } from '@playwright/test';
import { API, produitByReference, sessionHeaders } from '../support/api';
import { signIn } from '../support/session';

const toast = (page: Page, text: string) => page.locator('.toast-message', { hasText: text });
const row = (page: Page, nom: string) => page.locator('.kv-sale-row', { hasText: nom });

test("un vendeur vend deux téléphones d'un modèle avec un IMEI chacun, un IMEI en double est refusé, la facture s'ouvre", async ({ page, request }) => {
  await signIn(page, 'vendeur.phone@korvel.demo');
  await expect(page.locator('.kv-titlebar')).toBeVisible();
  await page.goto('/index.html#/vente/create');

  await row(page, 'iPhone 12 reconditionné').click();
  await expect(toast(page, 'iPhone 12 reconditionné ajouté au panier')).toBeVisible();
  await row(page, 'iPhone 12 reconditionné').click();
  await row(page, 'iPhone 12 reconditionné').click();
  await expect(toast(page, 'Stock insuffisant')).toBeVisible();

  await page.getByRole('button', { name: /Facturation/ }).click();
  const line = page.getByRole('article', { name: 'iPhone 12 reconditionné' });
  await expect(line).toContainText('Qté: 2');
  await expect(line.getByPlaceholder('Saisir ou scanner IMEI')).toHaveCount(2);
  await page.getByRole('button', { name: 'Encaisser Transaction' }).click();
  await expect(toast(page, 'Veuillez renseigner tous les IMEIs pour iPhone 12 reconditionné')).toBeVisible();

  await line.getByLabel('#1').fill('353012117654321');
  await line.getByLabel('#2').fill(' 353012117654321 ');
  await page.getByRole('button', { name: 'Encaisser Transaction' }).click();
  await expect(toast(page, "L'IMEI 353012117654321 est saisi deux fois dans cette vente.")).toBeVisible();

  await line.getByLabel('#2').fill('353012117654339');
  await page.getByRole('button', { name: 'Encaisser Transaction' }).click();
  const dialog = page.getByRole('alertdialog', { name: 'Vente Réussie' });
  await expect(dialog).toContainText('Voulez-vous générer la facture client maintenant ?');
  await dialog.getByRole('button', { name: 'Générer la facture' }).click();
  await expect(page).toHaveURL(/#\/produits\/facture\/\d+$/);
  await expect(page.getByText(/FAC-\d{4}-\d{5}/).first()).toBeVisible();

  // The backend refuses an IMEI already on a standing sale, whatever the screen.
  const headers = await sessionHeaders(page);
  const iphone = await produitByReference(request, headers, 'APL-IP12');
  expect(Number(iphone['stock']['quantite'])).toBe(0);
  const galaxy = await produitByReference(request, headers, 'SAM-A15');
  const again = await request.post(`${API}/ventes`, {
    headers,
    data: { produits: [{ produits: { id: galaxy['id'] }, quantite: 1, imeis: ['353012117654339'] }], type_paiement: 'contant' },
  });
  expect(again.status()).toBe(422);
  expect(JSON.stringify(await again.json())).toContain("L'IMEI 353012117654339 a déjà été vendu");
});
