import { expect, test } from '@playwright/test';
import { API, sessionHeaders } from '../support/api';
import { signIn, signInAsAdminInto } from '../support/session';

test('"Initialiser avec Gérant" : un e-mail déjà pris ne laisse aucune boutique, sinon le gérant entre dans la nouvelle boutique', async ({ page, request }) => {
  const stamp = Date.now();
  const nom = `Korvel Kati ${stamp}`;
  await signInAsAdminInto(page, 'Korvel Centre');
  const count = async () => ((await (await request.get(`${API}/boutiques`, { headers: await sessionHeaders(page) })).json()) as unknown[]).length;
  const before = await count();

  await page.goto('/index.html#/boutiques');
  await page.getByRole('link', { name: 'Initialiser avec Gérant' }).click();
  await expect(page).toHaveURL(/#\/boutiques\/initialization$/);
  await page.getByLabel(/Nom commercial/).fill(nom);
  await page.getByLabel(/Nature de l'activité commerciale/).selectOption({ label: 'Alimentation' });
  await page.getByLabel(/Nom complet du gérant/).fill('Mariam Touré');
  await page.getByLabel(/Email de connexion/).fill('vendeur@korvel.demo');
  await page.getByLabel(/^Mot de passe/).fill('gerant-77');
  await page.getByLabel(/Confirmer mot de passe/).fill('gerant-76');
  await page.getByLabel(/Nom complet du gérant/).click();
  await expect(page.getByText('Les mots de passe ne correspondent pas.')).toBeVisible();
  const submit = page.getByRole('button', { name: 'Initialiser la Boutique & le Gérant' });
  await expect(submit).toBeDisabled();
  await page.getByLabel(/Confirmer mot de passe/).fill('gerant-77');
  await submit.click();
  await expect(page.locator('.toast-message', { hasText: 'Cette adresse email est déjà utilisée' }).first()).toBeVisible();
  await expect(page).toHaveURL(/#\/boutiques\/initialization$/);
  expect(await count()).toBe(before);

  const email = `gerant.${stamp}@korvel.demo`;
  await page.getByLabel(/Email de connexion/).fill(email);
  await submit.click();
  await expect(page.locator('.toast-message', { hasText: 'Boutique et Gérant créés avec succès' })).toBeVisible();
  await expect(page).toHaveURL(/#\/boutiques$/);
  await expect(page.locator('.kv-shop', { hasText: nom })).toBeVisible();
  expect(await count()).toBe(before + 1);

  await page.evaluate(() => localStorage.clear());
  await signIn(page, email, 'gerant-77');
  await expect(page.locator('.kv-boutique-badge')).toContainText(nom);
});
