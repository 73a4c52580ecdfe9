import { APIRequestContext, Page, expect, test } from '@playwright/test';
import { API, ApiHeaders, sessionHeaders } from '../support/api';
import { signInAsAdminInto } from '../support/session';

async function productNamed(request: APIRequestContext, headers: ApiHeaders, nom: string): Promise<Record<string, any>> {
  const reply = await request.get(`${API}/produits`, { headers });
  expect(reply.ok()).toBeTruthy();
  const found = ((await reply.json()) as Array<Record<string, any>>).find((p) => p['nom'] === nom);
  expect(found, `produit ${nom}`).toBeTruthy();
  return found!;
}

const toast = (page: Page, text: string) => page.locator('.toast-message', { hasText: text });

/** Adds the pump of this row to the session. */
const pick = (page: Page, pump: string) => page.locator('.kv-sale-row', { hasText: pump }).click();
const card = (page: Page, pump: string) => page.locator('app-pump-reading-card', { hasText: pump });

test('une station relève deux pompes par index et une par barils ; les compteurs avancent et un index périmé est refusé', async ({
  page,
  request,
}) => {
  await signInAsAdminInto(page, 'Station Korvel');

  // A pump created through its form, so the session starts from a known meter.
  await page.goto('/index.html#/carburant/produits/create');
  await page.getByLabel('Nom du Point de Vente').fill('Pompe Test Super');
  await page.getByLabel('Catégorie').selectOption({ label: 'Carburants' });
  await page.getByLabel('Type de Carburant').selectOption('Super');
  await page.getByLabel('Numéro de Pompe').fill('P-09');
  await page.getByLabel('Capacité Cuve (L)').fill('10000');
  await page.getByLabel('Compteur Initial (Index)').fill('1000');
  await page.getByLabel('Volume Actuel (L)').fill('5000');
  await page.getByLabel("Prix d'Achat (Litre)").fill('600');
  await page.getByLabel('Prix de Vente (Litre)').fill('650');
  await page.getByRole('button', { name: 'Enregistrer Point de Vente' }).click();
  await expect(toast(page, 'Produit carburant enregistré')).toBeVisible();
  await expect(page).toHaveURL(/#\/carburant\/produits\/list$/);
  const testCard = page.getByRole('article', { name: 'Pompe Test Super' });
  await expect(testCard).toContainText('Niveau Cuve (5,000 / 10,000 L)');
  await expect(testCard).toContainText('50%');

  const headers = await sessionHeaders(page);
  const gasoilBefore = await productNamed(request, headers, 'Gasoil');

  await page.goto('/index.html#/carburant/vente/create');
  await pick(page, 'Pompe Test Super');
  await expect(toast(page, 'Pompe Test Super (Pompe P-09) ajouté à la session')).toBeVisible();
  await pick(page, 'Pompe Test Super');
  await pick(page, 'Gasoil');
  await pick(page, 'Pétrole lampant');
  await page.getByRole('button', { name: /Calcul Session/ }).click();
  await expect(page.locator('app-pump-reading-card')).toHaveCount(3);

  // Nothing read yet: refused.
  await page.getByRole('button', { name: 'Enregistrer le Relevé' }).click();
  await expect(toast(page, 'Veuillez renseigner les indices pour tous les carburants')).toBeVisible();

  const test1 = card(page, 'Pompe Test Super');
  await test1.getByLabel('Index Fin (+)').fill('999');
  await test1.getByLabel('Index Fin (+)').press('Tab');
  await expect(toast(page, "L'index de fin ne peut être inférieur à l'index de départ")).toBeVisible();
  await expect(test1.getByLabel('Index Fin (+)')).toHaveValue('1000');
  await test1.getByLabel('Index Fin (+)').fill('1000.5');
  await test1.getByLabel('Index Fin (+)').press('Tab');
  await expect(test1).toContainText('0.50 L');

  const gasoil = card(page, 'Gasoil');
  await gasoil.getByLabel('Index Fin (+)').fill(String(gasoilBefore['config']['compteur_initial'] + 10));
  await gasoil.getByLabel('Index Fin (+)').press('Tab');
  await expect(gasoil).toContainText('10.00 L');

  const petrole = card(page, 'Pétrole lampant');
  await petrole.getByRole('button', { name: 'Passer en Vente Manuelle (Baril/Litre)' }).click();
  await petrole.getByLabel('Unité').selectOption('baril');
  await petrole.getByLabel('Quantité').fill('1');
  await petrole.getByLabel('Quantité').press('Tab');
  await expect(petrole).toContainText('200.00 L');

  // 0.5 × 650 + 10 × 725 + 200 × 600
  await expect(page.locator('.kv-checkout-total')).toContainText('127,575 FCFA');
  await page.getByRole('button', { name: 'Enregistrer le Relevé' }).click();
  await expect(toast(page, 'Session de vente enregistrée')).toBeVisible();
  await expect(page).toHaveURL(/#\/carburant\/accueil$/);
  await expect(page.locator('.kv-table tbody tr').first()).toContainText('L');

  // The meters moved forward with the session; the barrels left theirs.
  const pump = await productNamed(request, headers, 'Pompe Test Super');
  expect(pump['config']['compteur_initial']).toBe(1000.5);
  expect(Number(pump['stock']['quantite'])).toBe(4999.5);
  expect((await productNamed(request, headers, 'Gasoil'))['config']['compteur_initial']).toBe(
    gasoilBefore['config']['compteur_initial'] + 10,
  );
  expect((await productNamed(request, headers, 'Pétrole lampant'))['config']['compteur_initial']).toBe(5120.5);

  // The next session starts from the advanced meter.
  await page.goto('/index.html#/carburant/vente/create');
  await pick(page, 'Pompe Test Super');
  await page.getByRole('button', { name: /Calcul Session/ }).click();
  await expect(card(page, 'Pompe Test Super').getByLabel('Index Fin (+)')).toHaveValue('1000.5');

  // A session read from the old meter (a second counter, a stale screen) is refused.
  const stale = await request.post(`${API}/ventes`, {
    headers,
    data: {
      produits: [
        { produits: { id: pump['id'] }, prix: 650, prix_vendu: 650, sale_mode: 'index', index_depart: 1000, index_fin: 1001, quantite: 1 },
      ],
      type_paiement: 'contant',
      is_carburant_session: true,
    },
  });
  expect(stale.status()).toBe(422);
  expect(JSON.stringify(await stale.json())).toContain('ne correspond plus au compteur de la pompe');

  // The tank went down.
  await page.goto('/index.html#/carburant/produits/list');
  await expect(page.getByRole('article', { name: 'Pompe Test Super' })).toContainText('Niveau Cuve (4,999.5 / 10,000 L)');
  await page.goto('/index.html#/carburant/gestion-pompes');
  await expect(page.locator('.kv-card', { hasText: 'Pompe Test Super' })).toContainText('Pompe #P-09');
});
