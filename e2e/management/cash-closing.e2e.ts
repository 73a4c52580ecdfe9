import { expect, test } from '@playwright/test';
import { API, produitByReference, sessionHeaders } from '../support/api';
import { ACCOUNTS, signIn } from '../support/session';

/** A day two days back (UTC): open in the demo data, with only a Wave sale. */
const day = new Date(Date.now() - 2 * 86_400_000).toISOString().slice(0, 10);

test.describe('clôture de caisse', () => {
  test('espèces attendues = fond + vente + recouvrement − dépense, Z à écart nul, journée figée, seconde clôture refusée', async ({
    page,
    request,
  }) => {
    await signIn(page, ACCOUNTS.gestionnaire);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    const headers = await sessionHeaders(page);
    const sucre = await produitByReference(request, headers, 'SUC-1KG');
    const savon = await produitByReference(request, headers, 'SAV-MAR');

    const cashSale = await request.post(`${API}/ventes`, {
      headers,
      data: {
        produits: [{ id: sucre['id'], quantite: 2 }],
        type_paiement: 'contant',
        moyen_paiement: 'especes',
        montant_recu: 1500,
        date: `${day} 11:00:00`,
      },
    });
    expect(cashSale.ok()).toBeTruthy();
    const creditSale = await request.post(`${API}/ventes`, {
      headers,
      data: {
        produits: [{ id: savon['id'], quantite: 5 }],
        type_paiement: 'credit',
        moyen_paiement: 'credit',
        montant_avance: 0,
        client_nom: 'Client Clôture E2E',
        client_numero: '70 99 99 99',
        date: `${day} 12:00:00`,
      },
    });
    expect(creditSale.ok()).toBeTruthy();
    const repayment = await request.post(`${API}/credits/payments`, {
      headers,
      data: {
        vente_id: (await creditSale.json()).venteID,
        montant: 1000,
        date_paiement: day,
        mode_paiement: 'Espèces',
      },
    });
    expect(repayment.ok()).toBeTruthy();
    const expense = await request.post(`${API}/expenses`, {
      headers,
      data: { type: 'transport', montant: 700, mode_paiement: 'especes', date: day },
    });
    expect(expense.status()).toBe(201);

    await page.goto('/index.html#/caisse/cloture');
    const status = page.waitForResponse((r) => r.url().includes(`session-status?date=${day}`));
    await page.locator('input[type="date"]').fill(day);
    await status;
    await expect(page.getByTestId('session-state')).toContainText('Session Ouverte');
    await page.locator('input[name="fond"]').fill('5000');
    // 5 000 + 1 500 + 1 000 − 700
    await expect(page.getByTestId('solde-theorique')).toHaveText('6,800 FCFA');

    await page.getByRole('button', { name: 'Équilibrer' }).click();
    await expect(page.locator('input[data-denomination="5000"]')).toHaveValue('1');
    await expect(page.getByTestId('total-physique')).toHaveText('6,800 FCFA');
    await expect(page.getByTestId('ecart')).toHaveText('0 FCFA');
    await page.getByRole('button', { name: 'Valider la Clôture & Émettre le Ticket Z' }).click();

    const ticket = page.getByRole('dialog', { name: 'Ticket Z de Clôture (80mm)' });
    await expect(ticket).toContainText('*** TICKET Z - CLÔTURE ***');
    await expect(ticket.getByTestId('ticket-ecart')).toHaveText('0 F');
    await expect(ticket).toContainText('Recouvrement créances :');
    await expect(ticket.getByRole('button', { name: 'Envoyer WhatsApp' })).toBeVisible();
    await ticket.getByTitle('Fermer').click();

    await expect(page.getByTestId('session-state')).toContainText('Session Clôturée');
    await expect(page.locator('input[name="fond"]')).toHaveJSProperty('readOnly', true);
    await expect(page.locator('input[data-denomination="5000"]')).toHaveJSProperty('readOnly', true);
    await expect(page.getByRole('button', { name: 'Valider la Clôture & Émettre le Ticket Z' })).toHaveCount(0);
    await expect(page.getByText('Session Déjà Clôturée pour cette Date')).toBeVisible();

    const second = await request.post(`${API}/caisse/cloturer`, { headers, data: { date: day, billetage: {} } });
    expect(second.status()).toBe(409);
    expect((await second.json()).message).toContain('est déjà clôturée');
  });
});
