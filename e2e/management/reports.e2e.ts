import { expect, test } from '@playwright/test';
import { ACCOUNTS, signIn } from '../support/session';

const isoDay = (daysAgo: number) => new Date(Date.now() - daysAgo * 86_400_000).toISOString().slice(0, 10);

test.describe('rapports journaliers', () => {
  test('la journée clôturée a son ticket Z et son PDF ; un jour passé se génère non clôturé ; la régénération garde les chiffres', async ({
    page,
  }) => {
    await signIn(page, ACCOUNTS.gestionnaire);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    await page.goto('/index.html#/rapports');

    // yesterday was closed by the demo data
    const closed = page.locator(`tbody tr[data-date="${isoDay(1)}"]`);
    await expect(closed).toContainText('Équilibré (0 F)');
    await closed.getByTitle('Voir Ticket Z (80mm)').click();
    const ticket = page.getByRole('dialog', { name: 'Ticket Z - Clôture Journalière' });
    await expect(ticket).toContainText('TICKET Z DE CLÔTURE N° Z-');
    await expect(ticket).toContainText('Écart de Caisse:');
    await ticket.getByRole('button', { name: 'Fermer' }).click();
    const pdf = page.waitForEvent('download');
    await closed.getByTitle('Télécharger PDF A4').click();
    expect((await pdf).suggestedFilename()).toBe(`rapport-${isoDay(1)}.pdf`);

    const before = await closed.innerText();
    const reloaded = page.waitForResponse((r) => r.url().includes('/rapports?') && r.request().method() === 'GET');
    await closed.getByTitle('Régénérer le rapport').click();
    await expect(page.locator('.toast-message', { hasText: 'Rapport généré avec succès.' }).first()).toBeVisible();
    await reloaded;
    expect(await closed.innerText()).toBe(before);

    const past = isoDay(4);
    await page.getByRole('link', { name: 'Générer un Rapport' }).click();
    await expect(page).toHaveURL(/#\/rapports\/generer$/);
    await page.getByLabel('Date du rapport journalier').fill(past);
    const generated = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Lancer la Génération' }).click();
    expect((await generated).suggestedFilename()).toBe(`rapport-${past}.pdf`);
    await expect(page).toHaveURL(/#\/rapports$/);
    await expect(page.locator(`tbody tr[data-date="${past}"]`)).toContainText('Non clôturé');
  });
});
