import { expect, test } from '@playwright/test';
import { openSession } from '../after-sale/after-sale';
import { API } from '../support/api';

test.describe('chiffre, archives et journal de stock', () => {
  test("le chiffre d'affaires par mois et par trimestre de l'exercice actif ; les marges cachées, et absentes de la réponse, sans la permission", async ({
    page,
    request,
  }) => {
    const headers = await openSession(page);
    const year = (await (await request.get(`${API}/anneeVente`, { headers })).json()).find(
      (y: { is_active: boolean }) => y.is_active,
    )?.annee;
    await page.goto('/index.html#/comptabilite/compta-ca');
    await expect(page.getByRole('heading', { name: 'Performance Financière' })).toBeVisible();
    await expect(page.locator('select[aria-label="Exercice"]')).toContainText(`Exercice ${year}`);
    await expect(page.getByText('Bénéfice Réalisé')).toBeVisible();
    await expect(page.locator('app-kv-chart canvas')).toBeVisible();

    const quarterRequest = page.waitForRequest(
      (r) => r.url().includes('/chiffre?') && r.url().includes(`date_debut=${year}-04-01`),
    );
    await page.getByRole('button', { name: 'Trimestres' }).click();
    await page.getByRole('button', { name: /T2 \(Avr - Juin\)/ }).click();
    expect((await quarterRequest).url()).toContain(`date_fin=${year}-06-30`);
    const monthRequest = page.waitForRequest((r) => r.url().includes('/chiffre?') && r.url().includes('mois=3'));
    await page.getByRole('button', { name: 'Par Mois' }).click();
    await page.getByRole('button', { name: 'Mars' }).click();
    await monthRequest;
    await page.getByRole('button', { name: 'Réinitialiser' }).click();
    await expect(page.locator('tfoot')).toContainText('Total Consolidé');
    await page.screenshot({
      path: 'test-results/turnover-ca.png',
      fullPage: true,
    });

    const comptable = await openSession(page, 'comptable@korvel.demo');
    await page.goto('/index.html#/comptabilite/compta-ca');
    await expect(page.getByText("Chiffre d'Affaires").first()).toBeVisible();
    await expect(page.getByText('Bénéfice Réalisé')).toHaveCount(0);
    await expect(page.getByRole('columnheader', { name: 'Coût Achat' })).toHaveCount(0);
    const reply = await (await request.get(`${API}/chiffre?annee=${year}`, { headers: comptable })).text();
    expect(reply).not.toContain('cout_achat');
    expect(reply).not.toContain('benefice');
  });

  test("les archives de factures se parcourent par page ; le journal de stock montre ventes, retours, ajustements et transferts dans leur sens ; le PDF d'inventaire se télécharge", async ({
    page,
    request,
  }) => {
    const headers = await openSession(page);
    const factures = (await (await request.get(`${API}/facturations`, { headers })).json()) as unknown[];
    await page.goto('/index.html#/comptabilite/compta-facture');
    await expect(page.locator('.kv-table-head .kv-badge')).toHaveText(`${factures.length} Documents`);
    await expect(page.locator('tbody tr')).toHaveCount(Math.min(10, factures.length));
    if (factures.length > 10) {
      await page.locator('.kv-pager').getByRole('button', { name: '2', exact: true }).click();
      await expect(page.locator('tbody tr').first()).toContainText('#11');
    }
    await page.screenshot({
      path: 'test-results/turnover-factures.png',
      fullPage: true,
    });

    await page.goto('/index.html#/comptabilite/compta-inventaire');
    await expect(page.getByRole('heading', { name: "Journal d'Inventaire" })).toBeVisible();
    const rows = page.locator('app-compta-inventaire tbody tr');
    await expect(rows.first()).toBeVisible();
    const search = page.getByPlaceholder('Produit, acteur ou motif...');
    await search.fill('Transfert');
    await expect(
      rows
        .filter({ hasText: /MOV-\d{4}/ })
        .filter({ hasText: 'vers' })
        .first(),
    ).toContainText(/-\d/);
    await expect(
      rows
        .filter({ hasText: /MOV-\d{4}/ })
        .filter({ hasText: 'depuis' })
        .first(),
    ).toContainText(/\+\d/);
    await search.fill('');
    await expect(rows.filter({ hasText: /TRANS-\d{4}/ }).first()).toBeVisible();
    await page.locator('select').filter({ hasText: 'Tous les flux' }).selectOption('ajout');
    await expect(rows.filter({ hasText: /TRANS-|RET-|PAY-/ })).toHaveCount(0);
    await page.locator('select').filter({ hasText: 'Tous les flux' }).selectOption('all');
    const adjustments = (await (await request.get(`${API}/inventaires`, { headers })).json()).items.filter(
      (i: { description?: string; type?: string }) => i.type === 'retrait' && (i.description ?? '').length > 0,
    );
    expect(adjustments.length).toBeGreaterThan(0);
    const returns = (await (await request.get(`${API}/inventaires`, { headers })).json()).items.filter(
      (i: { isReturn?: boolean }) => i.isReturn,
    );
    if (returns.length) {
      await search.fill(String(returns[0].vente_id));
      await expect(rows.filter({ hasText: /RET-\d{4}/ }).first()).toBeVisible();
      await search.fill('');
    }
    await page.screenshot({
      path: 'test-results/turnover-inventaire.png',
      fullPage: true,
    });

    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Exporter PDF' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe(`Inventaire_tous_${new Date().toISOString().slice(0, 10)}.pdf`);
  });
});
