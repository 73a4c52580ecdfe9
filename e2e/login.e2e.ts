import { expect, test } from '@playwright/test';
import { ACCOUNTS, signIn, signInAsAdminInto } from './support/session';

test.describe('connexion', () => {
  test('un mauvais mot de passe montre le message du backend dans le bandeau', async ({ page }) => {
    await signIn(page, ACCOUNTS.vendeur, 'mauvais-mot-de-passe');
    const banner = page.locator('.kv-login-banner');
    await expect(banner).toBeVisible();
    const text = (await banner.innerText()).trim();
    expect(text.length).toBeGreaterThan(0);
    // The same reply text reaches the login toast.
    await expect(page.locator('.toast-message', { hasText: text }).first()).toBeVisible();
    await expect(page).toHaveURL(/#\/login$/);
    expect(await page.evaluate(() => localStorage.getItem('access_token'))).toBeNull();
  });

  test("sans jeton, toute adresse du shell mène à l'écran de connexion", async ({ page }) => {
    for (const address of ['', '#/accueil', '#/produits/list', '#/carburant/gestion-pompes', '#/comptabilite/journal']) {
      await page.goto(`/index.html${address}`);
      await expect(page).toHaveURL(/#\/login$/);
      await expect(page.getByRole('heading', { name: 'Espace de Connexion' })).toBeVisible();
    }
  });

  test("l'administrateur choisit une boutique et arrive sur le tableau de bord de sa nature, à ses couleurs", async ({ page }) => {
    await signInAsAdminInto(page, 'Korvel Mode');
    await expect(page).toHaveURL(/#\/accueil$/);
    await expect(page.locator('.kv-boutique-badge')).toContainText('Korvel Mode');
    await expect(page.locator('app-vetement-dashboard h1')).toContainText('Tableau de Bord');
    const accent = await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--kv-accent').trim());
    expect(accent).toBe('#ec4899');
    // Links inside the shell carry the nature's prefix.
    await page.locator('.kv-group-head', { hasText: 'Produits' }).click();
    await expect(page.locator('.kv-side-sublink', { hasText: 'Liste des produits' })).toHaveAttribute('href', '#/vetement/produits/list');
  });
});
