import { expect, test } from '@playwright/test';
import { signInAsAdminInto } from '../support/session';
import { sellAtCounter } from './counter-sale';

test.describe('librairie', () => {
  test.beforeEach(async ({ page }) => {
    await signInAsAdminInto(page, 'Librairie Korvel');
  });

  test("le catalogue se cherche par auteur et par ISBN, et un ouvrage à l'ISBN faux est refusé", async ({ page }) => {
    await page.goto('/index.html#/librairie/produits/list');
    const search = page.getByPlaceholder('Chercher par Titre, Auteur, ISBN...');
    const books = page.locator('article.kv-book');
    await expect(books).toHaveCount(6);

    await search.fill('badian');
    await expect(books).toHaveCount(1);
    await expect(books.first()).toContainText("Sous l'orage");
    await expect(books.first()).toContainText('Seydou Badian');

    await search.fill('9782842612498');
    await expect(books).toHaveCount(1);
    await expect(books.first()).toContainText('Une si longue lettre');
    await search.fill('9782708712348');
    await expect(books).toHaveCount(1);
    await expect(books.first()).toContainText('978-2-7087-1234-8');

    await page.getByRole('link', { name: 'Nouvel Ouvrage' }).click();
    const save = page.getByRole('button', { name: 'Enregistrer Ouvrage' });
    await page.getByLabel("Titre de l'Ouvrage").fill('Les Soleils des indépendances');
    await page.getByLabel('Catégorie').selectOption({ label: 'Romans' });
    await page.getByRole('textbox', { name: 'Code ISBN' }).fill('978-2-02-025944-1');
    await page.getByLabel('Quantité Reçue').fill('4');
    await page.getByLabel('Prix de Vente').fill('5500');
    await expect(save).toBeDisabled();
    await page.getByLabel('Auteur').fill('Ahmadou Kourouma');
    await save.click();
    await expect(
      page.locator('.toast-message', { hasText: 'Le code ISBN doit compter 10 ou 13 chiffres' }),
    ).toBeVisible();
    await expect(page).toHaveURL(/#\/librairie\/produits\/create$/);

    await page.getByRole('textbox', { name: 'Code ISBN' }).fill('978-2-02-025944-6');
    await save.click();
    await expect(page.locator('.toast-message', { hasText: 'Ouvrage enregistré' })).toBeVisible();
    await search.fill('kourouma');
    await expect(books).toHaveCount(1);
    await expect(books.first()).toContainText('978-2-02-025944-6');
  });

  test("le tableau de bord montre l'ISBN des ventes récentes, « Non renseigné » sans ISBN", async ({ page }) => {
    await sellAtCounter(page, 'Une si longue lettre');
    await page.goto('/index.html#/librairie/accueil');
    const rows = page.locator('tbody tr');
    await expect(rows.first()).toContainText('Une si longue lettre');
    await expect(rows.first()).toContainText('ISBN: 9782842612498');
    await expect(rows.first()).toContainText('1 exp.');
    await expect(rows.first()).toContainText('4,500 F');
    await expect(rows.filter({ hasText: "Sous l'orage" })).toContainText('ISBN: 978-2-7087-1234-8');
    await expect(rows.filter({ hasText: "Sous l'orage" })).toContainText('7,000 F');
    await expect(rows.filter({ hasText: 'Cahier 200 pages' })).toContainText('ISBN: Non renseigné');
  });
});
