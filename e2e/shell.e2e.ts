import { expect, test } from '@playwright/test';
import { ACCOUNTS, signIn, signInAsAdminInto, sideMenuTexts } from './support/session';

/** Every label of the side menu, each group opened in turn (opening one closes the others). */
async function menuWithGroups(page: import('@playwright/test').Page): Promise<string[]> {
  const heads = page.locator('.kv-group-head');
  const result = new Set<string>(await sideMenuTexts(page));
  for (let i = 0; i < (await heads.count()); i++) {
    const head = heads.nth(i);
    if (!(await head.evaluate((el) => el.classList.contains('kv-open')))) {
      await head.click();
      // Opening one group closes the others: read its entries only once it is drawn open.
      await expect(head).toHaveClass(/kv-open/);
    }
    for (const t of await sideMenuTexts(page)) result.add(t);
  }
  return [...result];
}

test.describe('shell', () => {
  test("le menu latéral d'un vendeur", async ({ page }) => {
    await signIn(page, ACCOUNTS.vendeur);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    const menu = await menuWithGroups(page);
    expect(menu).toEqual(
      expect.arrayContaining(['Faire une vente', 'Stock & Boutique', 'Ventes', 'Nouvelle vente', 'Factures Pro-forma', 'Bordereaux de livraison', 'Finance & Compta', 'Rapport & Stats', 'Facturations', 'Comptabilité']),
    );
    for (const hidden of ['Tableau de bord', 'Produits', 'Historique des ventes', 'Clients', 'Utilisateurs', 'Mouvement global', 'Journal général', 'Configuration', 'Mes boutiques']) {
      expect(menu).not.toContain(hidden);
    }
    // No boutique switch for a seller: the badge is inert.
    await expect(page.locator('.kv-boutique-badge')).toHaveAttribute('title', /^Établissement actif : /);
  });

  test("le menu latéral d'un comptable", async ({ page }) => {
    await signIn(page, ACCOUNTS.comptable);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    const menu = await menuWithGroups(page);
    expect(menu).toEqual(
      expect.arrayContaining(['Tableau de bord', 'Ventes', 'Finance & Compta', 'Rapport & Stats', "Chiffre d'Affaires", 'Facturations', 'Mouvement global', 'Comptabilité', 'Journal général', 'Grand livre', 'Balance générale', 'Compte de résultat', 'Bilan comptable']),
    );
    for (const hidden of ['Faire une vente', 'Nouvelle vente', 'Stock & Boutique', 'Produits', 'Clients', 'Gestion des dépenses', 'Configuration']) {
      expect(menu).not.toContain(hidden);
    }
  });

  test('le choix du thème survit au rechargement', async ({ page }) => {
    await signInAsAdminInto(page, 'Korvel Centre');
    await page.getByTitle('Changer le thème (Auto / Sombre / Clair)').click();
    await page.getByRole('button', { name: 'Mode Sombre' }).click();
    await expect(page.locator('html')).toHaveClass(/dark/);
    await page.reload();
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    await expect(page.locator('html')).toHaveClass(/dark/);
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
    await page.getByTitle('Changer le thème (Auto / Sombre / Clair)').click();
    await page.getByRole('button', { name: 'Mode Clair' }).click();
    await expect(page.locator('html')).not.toHaveClass(/dark/);
  });

  test('la sauvegarde se télécharge sous backup_korvel_<date>.sql', async ({ page }) => {
    await signInAsAdminInto(page, 'Korvel Centre');
    await page.locator('.kv-side-link', { hasText: 'Sauvegarde Base SQL' }).click();
    await expect(page.getByText('Nombre de tables')).toBeVisible();
    const downloading = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Télécharger le Dump SQL' }).click();
    const download = await downloading;
    expect(download.suggestedFilename()).toBe(`backup_korvel_${new Date().toISOString().slice(0, 10)}.sql`);
    const path = await download.path();
    const { readFileSync } = await import('node:fs');
    expect(readFileSync(path, 'utf8')).toMatch(/CREATE TABLE/i);
    await expect(page.getByText('Sauvegarde de la base de données téléchargée avec succès !')).toBeVisible();
  });

  test("changer d'établissement ramène au portail et repeint aux couleurs de la nouvelle boutique", async ({ page }) => {
    await signInAsAdminInto(page, 'Station Korvel');
    await expect(page.locator('.kv-side-sublink', { hasText: 'Gestion des pompes' }).or(page.locator('.kv-group-head', { hasText: 'Produits' }))).toBeVisible();
    await page.locator('.kv-boutique-badge').click();
    await expect(page).toHaveURL(/#\/admin\/select-boutique$/);
    await page.locator('.kv-portal-card', { hasText: 'Supérette Korvel' }).click();
    await expect(page.locator('app-alimentation-dashboard h1')).toHaveText('Espace Alimentation');
    const accent = await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--kv-accent').trim());
    expect(accent).toBe('#10b981');
  });

  test('la déconnexion retire la session', async ({ page }) => {
    await signIn(page, ACCOUNTS.gestionnaire);
    await page.locator('.kv-profile-btn').click();
    await page.getByRole('button', { name: 'Déconnexion' }).click();
    await expect(page).toHaveURL(/#\/login$/);
    await expect(page.getByText('Vous êtes déconnecté.')).toBeVisible();
    expect(await page.evaluate(() => [localStorage.getItem('access_token'), localStorage.getItem('boutique_id')])).toEqual([null, null]);
  });
});

/** Boxes of the title bar's visible pieces, each named by its visible text, else its tooltip. */
async function titleBarBoxes(page: import('@playwright/test').Page) {
  return page.locator('.kv-titlebar').evaluate((bar) => {
    const pieces = bar.querySelectorAll<HTMLElement>(
      ':scope > .kv-tb-btn, .kv-brand, .kv-boutique-badge, .kv-topnav-link, .kv-status-chip, .kv-search-btn, .kv-popup-anchor > button',
    );
    return [...pieces]
      .filter((el) => el.offsetParent !== null)
      .map((el) => {
        const r = el.getBoundingClientRect();
        const name = el.innerText.replace(/\s+/g, ' ').trim() || el.title || el.className;
        return { name, left: r.left, right: r.right, top: r.top, bottom: r.bottom, height: r.height };
      });
  });
}

test.describe('menu détaché', () => {
  for (const size of [
    { width: 1340, height: 840 },
    { width: 900, height: 600 },
    { width: 1920, height: 1080 },
  ]) {
    test(`la barre de titre tient sur une ligne sans chevauchement en ${size.width}×${size.height}`, async ({ page }) => {
      await page.setViewportSize(size);
      await signInAsAdminInto(page, 'Korvel Centre');
      await page.getByTitle('Détacher le menu latéral vers le haut').click();
      await expect(page.locator('.kv-topnav-link')).toHaveCount(7);
      await expect(page.locator('.kv-status-chip.kv-online')).toBeVisible();
      await page.screenshot({ path: test.info().outputPath(`barre-${size.width}.png`), clip: { x: 0, y: 0, width: size.width, height: 60 } });
      const boxes = await titleBarBoxes(page);
      expect(boxes.length).toBeGreaterThanOrEqual(13);
      for (const [i, a] of boxes.entries()) {
        // Every piece on one line (the avatar makes the tallest, 42 px), inside the window, apart from every other.
        expect(a.height, a.name).toBeLessThanOrEqual(44);
        expect(a.right, a.name).toBeLessThanOrEqual(size.width);
        for (const b of boxes.slice(i + 1)) {
          const apart = a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top || b.bottom <= a.top;
          expect(apart, `${a.name} / ${b.name}`).toBe(true);
        }
      }
      if (size.width >= 1340) {
        const search = page.locator('.kv-search-btn');
        await expect(page.locator('.kv-status-chip.kv-online')).toHaveText('En ligne');
        await expect(search.locator('kbd')).toBeVisible();
        expect(await search.locator('kbd').evaluate((el) => el.getClientRects().length), 'Ctrl K sur une ligne').toBe(1);
        expect((await search.locator('kbd').boundingBox())!.height).toBeLessThan(24);
      }
    });
  }
});
