import { expect, test } from '@playwright/test';
import { signInAsAdminInto } from './support/session';

const section = (dialog: import('@playwright/test').Locator, title: string) => dialog.locator('h3', { hasText: title });

test.describe('recherche globale', () => {
  test.beforeEach(async ({ page }) => {
    await signInAsAdminInto(page, 'Korvel Centre');
  });

  test('Ctrl+K ouvre et ferme la recherche; les préfixes choisissent le filtre', async ({ page }) => {
    const dialog = page.getByRole('dialog', { name: 'Recherche' });
    await page.keyboard.press('Control+k');
    await expect(dialog).toBeVisible();
    // The shell's bars step behind an open dialog.
    await expect(page.locator('body')).toHaveClass(/kv-modal-open/);
    const field = dialog.getByPlaceholder('Rechercher... Tapez # pour Produits, @ pour Clients, ! pour Factures');
    await expect(field).toBeFocused();

    await field.fill('#');
    await expect(dialog.locator('.kv-chip.kv-active')).toHaveText(/# Produits/);
    await expect(section(dialog, 'Produits avec Stock')).toBeVisible();
    await expect(section(dialog, 'Clients & Dettes')).toHaveCount(0);

    await field.fill('@');
    await expect(dialog.locator('.kv-chip.kv-active')).toHaveText(/@ Clients/);
    await expect(section(dialog, 'Clients & Dettes')).toBeVisible();
    await expect(section(dialog, 'Produits avec Stock')).toHaveCount(0);

    await field.fill('!');
    await expect(dialog.locator('.kv-chip.kv-active')).toHaveText(/! Factures/);
    await expect(section(dialog, 'Factures & Ventes').or(dialog.getByText(/Aucun résultat trouvé/))).toBeVisible();

    // A chip rewrites the query with its sign.
    await field.fill('@ ab');
    await dialog.getByRole('button', { name: /# Produits/ }).click();
    await expect(field).toHaveValue('# ab');
    await dialog.getByRole('button', { name: /^Tout/ }).click();
    await expect(field).toHaveValue('ab');

    await page.keyboard.press('Control+k');
    await expect(dialog).toHaveCount(0);
    await expect(page.locator('body')).not.toHaveClass(/kv-modal-open/);
  });

  test('les factures trouvées montrent leur jour en jj/mm/aaaa', async ({ page }) => {
    await page.keyboard.press('Control+k');
    const dialog = page.getByRole('dialog', { name: 'Recherche' });
    await dialog.getByRole('textbox').fill('!');
    const invoices = section(dialog, 'Factures & Ventes').locator('..').locator('.kv-result small');
    await expect(invoices.first()).toBeVisible();
    for (const line of await invoices.allInnerTexts()) expect(line).toMatch(/· \d{2}\/\d{2}\/\d{4}$/);
  });

  test('le clavier parcourt les résultats et Entrée ouvre la fiche du produit', async ({ page }) => {
    await page.getByTitle('Recherche avancée (Ctrl+K / ⌘K)').click();
    const dialog = page.getByRole('dialog', { name: 'Recherche' });
    await dialog.getByRole('textbox').fill('#');
    const results = dialog.locator('.kv-result');
    await expect(results.first()).toBeVisible();
    await expect(results.first()).toHaveClass(/kv-selected/);
    await page.keyboard.press('ArrowDown');
    await expect(results.nth(1)).toHaveClass(/kv-selected/);
    await page.keyboard.press('Enter');
    await expect(dialog).toHaveCount(0);
    await expect(page).toHaveURL(/#\/produits\/detail\/\d+$/);
    await page.keyboard.press('Control+k');
    // Escape only closes a dialog that is already there.
    await expect(dialog).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(dialog).toHaveCount(0);
  });
});
