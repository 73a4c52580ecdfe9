import { Page, expect } from '@playwright/test';

/** Demo accounts of the reference backend's demo database. */
export const DEMO_PASSWORD = 'demo1234';
export const ACCOUNTS = {
  admin: 'admin@korvel.demo',
  admin1: 'admin1@korvel.demo',
  gestionnaire: 'gestionnaire@korvel.demo',
  vendeur: 'vendeur@korvel.demo',
  comptable: 'comptable@korvel.demo',
} as const;

export async function signIn(page: Page, email: string, password = DEMO_PASSWORD): Promise<void> {
  await page.goto('/index.html#/login');
  await page.getByLabel('Adresse Email').fill(email);
  await page.getByLabel('Mot de passe').fill(password);
  await page.getByRole('button', { name: 'Se connecter' }).click();
}

/** Signs the owner in and opens the boutique whose card carries this name. */
export async function signInAsAdminInto(page: Page, boutique: string | RegExp): Promise<void> {
  await signIn(page, ACCOUNTS.admin);
  await expect(page).toHaveURL(/#\/admin\/select-boutique$/);
  await page.locator('.kv-portal-card', { hasText: boutique }).first().click();
  await expect(page.locator('.kv-titlebar')).toBeVisible();
}

/** Labels of the side menu (sections, entries, group headings and open group entries), trimmed. */
export async function sideMenuTexts(page: Page): Promise<string[]> {
  const items = page.locator('.kv-sidebar-nav').locator('.kv-sidebar-section, .kv-side-link .kv-label, .kv-side-sublink .kv-label');
  return (await items.allTextContents()).map((t) => t.replace(/\s+/g, ' ').trim());
}
