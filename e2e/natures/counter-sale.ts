import { Page, expect } from '@playwright/test';

/** Sells one unit of each named article, paid in cash, through the generic sale screen of the open boutique. */
export async function sellAtCounter(page: Page, ...articles: string[]): Promise<void> {
  await page.goto('/index.html#/vente/create');
  for (const name of articles) {
    await page.locator('.kv-pos-row', { hasText: name }).click();
  }
  await expect(page.locator('.kv-cart-count')).toHaveText(String(articles.length));
  await page.keyboard.press('F3');
  await page.locator('.kv-pay-btn', { hasText: 'Espèces' }).click();
  await page.getByRole('button', { name: /Valider la Transaction/ }).click();
  await expect(page.locator('.kv-confirm')).toContainText('Vente Réussie');
}
