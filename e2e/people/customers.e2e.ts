import { expect, test } from '@playwright/test';
import { API, produitByReference, sessionHeaders } from '../support/api';
import { signInAsAdminInto } from '../support/session';

test.describe('clients', () => {
  test.beforeEach(async ({ page }) => {
    await signInAsAdminInto(page, 'Korvel Centre');
  });

  test('un client créé puis modifié devient débiteur : plus de suppression, relance WhatsApp, fiche 360° et facture', async ({ page, request, context }) => {
    const nom = `Oumou Sangaré ${Date.now() % 100000}`;
    const phone = `7${String(Date.now()).slice(-7)}`;
    await page.goto('/index.html#/clients/index');
    await page.getByRole('button', { name: 'Nouveau Client' }).click();
    const form = page.getByRole('dialog');
    await form.getByLabel(/Nom Complet/).fill(nom);
    await form.getByLabel('Téléphone').fill(`${phone.slice(0, 2)} ${phone.slice(2, 4)} ${phone.slice(4, 6)} ${phone.slice(6)}`);
    await form.getByRole('button', { name: 'Créer le Client' }).click();
    await expect(page.locator('.toast-message', { hasText: 'Nouveau client enregistré avec succès' })).toBeVisible();

    const search = page.getByPlaceholder('Rechercher par nom, téléphone, adresse, statut...');
    await search.fill(nom);
    const row = page.getByRole('row', { name: new RegExp(nom) });
    await row.getByTitle('Modifier client').click();
    await page.getByRole('dialog').getByLabel('Adresse / Quartier').fill('Hamdallaye ACI');
    await page.getByRole('dialog').getByRole('button', { name: 'Enregistrer les Modifications' }).click();
    await expect(page.locator('.toast-message', { hasText: 'Client mis à jour avec succès' })).toBeVisible();
    await expect(row).toContainText('Hamdallaye ACI');
    await expect(row.getByTitle('Supprimer client')).toBeVisible();

    // A credit sale through the API, as the counter records it.
    const headers = await sessionHeaders(page);
    const sucre = await produitByReference(request, headers, 'SUC-1KG');
    const sale = await request.post(`${API}/ventes`, {
      headers,
      data: { produits: [{ id: sucre['id'], quantite: 2 }], client_nom: nom, client_numero: phone, type_paiement: 'credit', moyen_paiement: 'credit', montant_avance: 0 },
    });
    expect(sale.ok(), await sale.text()).toBeTruthy();
    const venteId = (await sale.json())['venteID'];
    const clients = (await (await request.get(`${API}/clients`, { headers })).json()) as Array<Record<string, any>>;
    const client = clients.find((c) => c['nom'] === nom)!;
    expect(client['total_dette']).toBe(1500);

    await page.reload();
    await search.fill(nom);
    await expect(row).toContainText('1,500 FCFA');
    await expect(row.getByTitle('Supprimer client')).toHaveCount(0);
    const refused = await request.delete(`${API}/clients/${client['id']}`, { headers });
    expect(refused.status()).toBe(422);

    await row.getByTitle('Envoyer relance WhatsApp').click();
    const reminder = page.getByRole('dialog', { name: 'Relance Recouvrement WhatsApp' });
    await expect(reminder.getByText(`#FAC-${venteId}`)).toBeVisible();
    const text = await reminder.locator('textarea').inputValue();
    expect(text).toContain(`Bonjour M/Mme ${nom},`);
    // The click-to-chat address is not reachable from the test machine: answer it locally.
    await context.route('https://wa.me/**', (route) => route.fulfill({ body: 'WhatsApp' }));
    const popup = context.waitForEvent('page');
    await reminder.getByRole('button', { name: /Ouvrir WhatsApp & Envoyer/ }).click();
    const chat = await popup;
    await chat.waitForLoadState();
    expect(chat.url()).toContain(`wa.me/223${phone}?text=`);
    expect(decodeURIComponent(chat.url().split('?text=')[1])).toBe(text);
    await chat.close();

    await row.getByTitle('Fiche 360° du Client').click();
    const sheet = page.getByRole('dialog', { name: 'Fiche 360° du Client' });
    await expect(sheet.getByText('Analyse de la Dette (Balance Âgée)')).toBeVisible();
    await sheet.getByRole('row', { name: new RegExp(`FAC-${venteId}`) }).getByRole('button', { name: 'Voir' }).click();
    await expect(page).toHaveURL(new RegExp(`#/clients/facture/${venteId}$`));
  });

  test('le palmarès de fidélité montre le podium #2 #1 #3', async ({ page }) => {
    await page.goto('/index.html#/clients/fidele');
    const steps = page.locator('.kv-step');
    await expect(steps).toHaveCount(3);
    await expect(steps.locator('.kv-place')).toHaveText(['#2', '#1', '#3']);
    await expect(steps.locator('.kv-name')).toHaveText(['Hôtel Le Djoliba', 'Société Kati Distribution', 'Mariam Sissoko']);
    await expect(page.getByRole('row', { name: /Société Kati Distribution/ })).toContainText('VIP Platine');
  });
});
