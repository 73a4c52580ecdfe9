import { expect, test } from '@playwright/test';
import { API, sessionHeaders } from '../support/api';
import { ACCOUNTS, signIn } from '../support/session';

test.describe('dépenses', () => {
  test('une dépense créée, modifiée, listée et comptée sur le tableau de bord de l’année ; un montant négatif refusé', async ({
    page,
    request,
  }) => {
    await signIn(page, ACCOUNTS.gestionnaire);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    const headers = await sessionHeaders(page);
    const year = new Date().getUTCFullYear();

    await page.goto('/index.html#/expenses/create');
    await page.locator('select[formcontrolname="type"]').selectOption('transport');
    await page.locator('select[formcontrolname="mode_paiement"]').selectOption('wave');
    await page.locator('input[formcontrolname="beneficiaire"]').fill('Livreur E2E');
    const montant = page.locator('input[formcontrolname="montant"]');
    const submit = page.getByRole('button', { name: 'Valider Dépense' });
    await montant.fill('-5');
    await expect(submit).toBeDisabled();
    await montant.fill('4200');
    await expect(page.locator('.kv-summary')).toContainText('4,200 FCFA');
    await submit.click();

    await expect(page).toHaveURL(/#\/expenses\/list$/);
    const row = page.locator('tbody tr', { hasText: 'Livreur E2E' });
    await expect(row).toContainText('-4,200');
    await expect(row).toContainText('Wave');
    await row.getByTitle('Modifier').click();
    await expect(page.getByRole('heading', { name: 'Modifier la Dépense' })).toBeVisible();
    await expect(montant).toHaveValue('4200');
    await montant.fill('4800');
    await page.getByRole('button', { name: 'Enregistrer modifs' }).click();
    await expect(page).toHaveURL(/#\/expenses\/list$/);
    await expect(page.locator('tbody tr', { hasText: 'Livreur E2E' })).toContainText('-4,800');

    const dashboard = await (await request.get(`${API}/expenses/dashboard?year=${year}`, { headers })).json();
    expect(
      dashboard.breakdown_by_type.find((t: { type: string }) => t.type === 'transport').total,
    ).toBeGreaterThanOrEqual(4800);
    await page.goto('/index.html#/expenses/dashboard');
    await expect(page.getByTestId('total-annuel')).toHaveText(
      `${Number(dashboard.total_year).toLocaleString('en-US')} FCFA`,
    );
    await expect(page.locator('app-kv-chart canvas')).toHaveCount(2);

    const refused = await request.post(`${API}/expenses`, {
      headers,
      data: { type: 'transport', montant: -1, mode_paiement: 'especes', date: new Date().toISOString().slice(0, 10) },
    });
    expect(refused.status()).toBe(422);
    expect((await refused.json()).errors.montant[0]).toContain('montant');
  });
});
