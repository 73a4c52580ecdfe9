import { expect, test } from '@playwright/test';
import { signInAsAdminInto } from '../support/session';

const card = (page: import('@playwright/test').Page, name: string) =>
  page.locator('article.kv-card', { hasText: name });

test.describe('alimentation', () => {
  test.beforeEach(async ({ page }) => {
    await signInAsAdminInto(page, 'Supérette Korvel');
  });

  test('les alertes listent les articles à 30 jours et les périmés, la liste colore les DLC et le tableau de bord compte les urgences', async ({
    page,
  }) => {
    await page.locator('.kv-sidebar-nav').getByText('Produits', { exact: true }).click();
    await page.getByRole('link', { name: 'Alertes Expiration' }).click();
    await expect(page).toHaveURL(/#\/alimentation\/alertes-expiration$/);
    const rows = page.locator('tbody tr');
    for (const listed of [
      'Yaourt nature 500g',
      'Beurre doux 250g',
      'Lait caillé 1L',
      'Pain de mie 500g',
      'Fromage fondu 8 portions',
    ]) {
      await expect(rows.filter({ hasText: listed })).toContainText('Expérience Critique');
    }
    for (const far of ['Riz parfumé 25kg', 'Sucre en poudre 1kg', 'Concentré de tomate 400g']) {
      await expect(rows.filter({ hasText: far })).toHaveCount(0);
    }
    await expect(rows.filter({ hasText: 'Lait caillé 1L' })).toContainText('3 unit.');
    await expect(rows.filter({ hasText: 'Lait caillé 1L' })).toContainText(/\d{2} \p{L}+ \d{4}/u);

    await page.goto('/index.html#/alimentation/produits/list');
    await expect(card(page, 'Beurre doux 250g').locator('.kv-badge', { hasText: 'Expiré' })).toBeVisible();
    await expect(card(page, 'Beurre doux 250g').getByTestId('dlc')).toHaveClass(/expired/);
    await expect(card(page, 'Yaourt nature 500g').getByTestId('dlc')).toHaveClass(/soon/);
    await expect(card(page, 'Yaourt nature 500g').locator('.kv-badge', { hasText: 'Expiré' })).toHaveCount(0);
    await expect(card(page, 'Riz parfumé 25kg').getByTestId('dlc')).not.toHaveClass(/soon|expired/);
    await expect(card(page, 'Lait caillé 1L')).toContainText('Lot: LC-0412');

    await page.goto('/index.html#/alimentation/accueil');
    await expect(page.getByTestId('critical-card')).toContainText('2 Articles expirent dans moins de 3 jours');
    await expect(page.getByTestId('critical-card')).toContainText('1 article expiré à retirer');
    await expect(page.getByTestId('fresh-card')).toContainText('Rupture imminente sur le Rayon Frais');
    await expect(page.getByTestId('fresh-card')).toContainText('2 articles périssables à 5 unités ou moins');
    const expired = page.locator('.kv-lines li', { hasText: 'Pain de mie 500g' });
    await expect(expired).toContainText('Expire bientôt (Voir Liste)');
    await expect(expired).toContainText('2 Unités');
  });

  test("un article sans date limite ne s'enregistre pas ; avec sa DLC il rejoint la liste", async ({ page }) => {
    await page.goto('/index.html#/alimentation/produits/create');
    const save = page.getByRole('button', { name: 'Enregistrer Article' });
    await page.getByLabel('Désignation Produit').fill('Jus de bissap 1L');
    await page.getByLabel('Catégorie').selectOption({ label: 'Produits frais' });
    await page.getByLabel('Unité de Vente').selectOption('L');
    await page.getByLabel('Quantité en Stock').fill('12');
    await page.getByLabel('Prix de Vente').fill('800');
    await expect(save).toBeDisabled();

    await page.getByLabel("Date d'Expiration (DLC)").fill('2030-01-15');
    await page.getByLabel('Numéro de Lot').fill('BS-01');
    await save.click();
    await expect(page.locator('.toast-message', { hasText: 'Produit alimentaire enregistré' })).toBeVisible();
    await expect(page).toHaveURL(/#\/alimentation\/produits\/list$/);
    // Other tests may have brought articles here: the new one is on the last page.
    await expect(page.locator('article.kv-card').first()).toBeVisible();
    const pageNumbers = page.locator('.kv-pager-btn', { hasText: /^\s*\d+\s*$/ });
    if (await pageNumbers.count()) await pageNumbers.last().click();
    const created = card(page, 'Jus de bissap 1L');
    await expect(created).toContainText('L · Lot: BS-01');
    await expect(created.getByTestId('dlc')).toContainText('15 janv. 2030');

    await created.getByRole('link', { name: 'Détails' }).click();
    await expect(page.getByLabel("Date d'Expiration (DLC)")).toHaveValue('2030-01-15');
    await expect(page.getByRole('button', { name: 'Mise à jour' })).toBeEnabled();
  });
});
