import { expect, test } from '@playwright/test';
import { API, sessionHeaders } from '../support/api';
import { signInAsAdminInto } from '../support/session';

const grouped = (n: number) => n.toLocaleString('en-US', { maximumFractionDigits: 0 });

test.describe('tableaux de bord', () => {
  test("l'accueil de Korvel Centre montre les ventes du jour, les meilleures ventes, les dernières lignes, puis le mois et l'année", async ({
    page,
    request,
  }) => {
    await signInAsAdminInto(page, 'Korvel Centre');
    const headers = await sessionHeaders(page);
    const now = new Date();
    const [y, m, d] = [now.getFullYear(), now.getMonth() + 1, now.getDate()];
    const today = (await (await request.get(`${API}/ventesparjour/${y}/${m}/${d}`, { headers })).json())[0];
    // the closing's own count of the same day agrees
    const status = await (
      await request.get(`${API}/caisse/session-status?date=${now.toISOString().slice(0, 10)}`, { headers })
    ).json();
    expect([status.synthese_financiere.nombre_ventes, status.synthese_financiere.ventes_net]).toEqual([
      today.nombre,
      today.total,
    ]);

    await page.goto('/index.html#/accueil');
    await expect(page.locator('[data-kpi="ca"]')).toContainText(`${grouped(today.total)} FCFA`);
    await expect(page.locator('[data-kpi="ventes"]')).toContainText(`${today.nombre} transactions`);

    const top = (await (await request.get(`${API}/topvente`, { headers })).json()) as Array<{
      produit: { nom: string };
    }>;
    const topList = page.locator('app-dashboard-top-sellers li');
    await expect(topList).toHaveCount(Math.min(5, top.length));
    await expect(topList.first()).toContainText(top[0].produit.nom);
    const recent = (await (await request.get(`${API}/recentvente`, { headers })).json()) as Array<{
      produit: { nom: string };
    }>;
    await expect(page.locator('app-dashboard-recent-lines tbody tr').first()).toContainText(recent[0].produit.nom);

    const month = (await (await request.get(`${API}/ventesparmois/${y}/${m}`, { headers })).json())[0];
    await page.getByRole('button', { name: 'Ce Mois' }).click();
    await expect(page.locator('.kv-chart-totals')).toContainText(`${grouped(month.total)} F`);
    await expect(page.locator('.kv-chart-card')).toContainText('Évolution selon la période : Ce mois');
    const year = (await (await request.get(`${API}/ventesparannee/${y}`, { headers })).json())[0];
    await page.getByRole('button', { name: 'Cette Année' }).click();
    await expect(page.locator('.kv-chart-totals')).toContainText(`${grouped(year.total)} F`);
  });

  test('le propriétaire crée un exercice, l’active, et le tableau de bord le suit', async ({ page }) => {
    await signInAsAdminInto(page, 'Korvel Centre');
    const current = new Date().getFullYear();
    const previous = current - 1;
    await page.goto('/index.html#/annee');
    await page.locator('#annee').fill(String(previous));
    await page.getByRole('button', { name: "Activer l'année" }).click();
    await expect(page.locator('.toast-message', { hasText: 'Année ajoutée avec succès' })).toBeVisible();
    await expect(page.locator(`li[data-annee="${previous}"]`)).toContainText('Actif');
    await expect(page.locator(`li[data-annee="${current}"]`)).toContainText('Clôturé');

    await page.goto('/index.html#/accueil');
    await expect(page.locator('[data-kpi="ca"]')).toBeVisible();
    const asked = page.waitForRequest((r) => r.url().includes(`/ventesparannee/${previous}`));
    await page.getByRole('button', { name: 'Cette Année' }).click();
    await asked;

    // the current year active again, for the tests that follow
    await page.goto('/index.html#/annee');
    await page.locator(`li[data-annee="${current}"]`).getByTitle('Réactiver').click();
    await expect(page.locator(`li[data-annee="${current}"]`)).toContainText('Actif');
  });
});
