import { API, produitByReference, sessionHeaders } from '../support/api';
import { expect, test } from '../support/backend-fixture';
import { ACCOUNTS, signInAsAdminInto } from '../support/session';
import { chooseOption, openSession, stockOf, toast } from './after-sale';

test.describe('transferts et réapprovisionnement', () => {
  test('un transfert de 3 unités : source −3, destination +3, un seul numéro ; un transfert au-delà du stock ne bouge rien', async ({ page, request, browser }) => {
    const headers = await openSession(page);
    const source = await stockOf(request, headers, 'SAV-MAR');
    const savon = await produitByReference(request, headers, 'SAV-MAR');
    const partners = (await (await request.get(`${API}/transferts/boutiques`, { headers })).json()) as Array<{ id: number; nom: string }>;
    const superette = partners.find((b) => b.nom === 'Supérette Korvel')!;

    await page.goto('/index.html#/produits/transferts');
    await page.getByRole('button', { name: 'Nouveau Transfert' }).click();
    const dialog = page.getByRole('dialog', { name: 'Nouveau Transfert Inter-Boutiques' });
    await chooseOption(dialog.getByLabel('Boutique de Destination'), 'Supérette Korvel');
    await chooseOption(dialog.getByLabel('Produit ligne 1'), 'Savon de Marseille');
    await dialog.getByLabel('Quantité ligne 1').fill(String(source + 1));
    await dialog.getByRole('button', { name: 'Valider le Transfert' }).click();
    await expect(toast(page, `Stock insuffisant pour 'Savon de Marseille'. Disponible : ${source}, demandé : ${source + 1}.`)).toBeVisible();
    expect(await stockOf(request, headers, 'SAV-MAR')).toBe(source);

    await dialog.getByLabel('Quantité ligne 1').fill('3');
    await dialog.getByRole('button', { name: 'Valider le Transfert' }).click();
    await expect(toast(page, 'Transfert inter-boutiques validé avec succès !')).toBeVisible();
    const slip = page.getByRole('dialog', { name: 'Bordereau de Transfert' });
    const numero = (await slip.locator('.kv-right strong').textContent())!.trim();
    expect(numero).toMatch(/^TRF-\d{4}-\d{5}$/);
    await expect(slip).toContainText("BORDEREAU D'EXPÉDITION");
    expect(await stockOf(request, headers, 'SAV-MAR')).toBe(source - 3);

    // The API refuses an over-stock transfer as a whole.
    const refused = await request.post(`${API}/transferts`, {
      headers, data: { boutique_dest_id: superette.id, articles: [{ produit_id: savon['id'], quantite: source }] },
    });
    expect(refused.status()).toBe(422);
    expect(await stockOf(request, headers, 'SAV-MAR')).toBe(source - 3);

    // The owner switches to the receiving boutique: the same slip, incoming, and 3 more units there.
    const owner = await browser.newPage();
    await signInAsAdminInto(owner, 'Supérette Korvel');
    await owner.goto('/index.html#/produits/transferts');
    const row = owner.locator('tr', { hasText: numero });
    await expect(row).toContainText('Entrant');
    await expect(row).toContainText('Korvel Centre');
    const ownerHeaders = await sessionHeaders(owner);
    const received = (await (await request.get(`${API}/produits/${savon['id']}`, { headers: ownerHeaders })).json()) as Record<string, any>;
    expect(received['inventaires'][0]).toMatchObject({ type: 'transfert_entree', quantite: 3 });
    expect(Number(received['stock']['quantite'])).toBeGreaterThanOrEqual(3);
    await owner.close();
  });

  test("le réapprovisionnement est refusé à un vendeur sans can_reappro ; un gestionnaire saisit deux quantités à travers une recherche", async ({ page, request }) => {
    const sellerHeaders = await openSession(page, ACCOUNTS.vendeur);
    const denied = await request.post(`${API}/reappro`, { headers: sellerHeaders, data: { produits: [{ produit_id: 1, quantite: 5 }] } });
    expect(denied.status()).toBe(403);
    await page.goto('/index.html#/produits/reappro');
    await expect(toast(page, "Accès refusé : Vous n'avez pas l'autorisation pour cette fonctionnalité.")).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Réapprovisionnement' })).toHaveCount(0);
    await page.evaluate(() => localStorage.clear());

    const headers = await openSession(page);
    const sucre = await stockOf(request, headers, 'SUC-1KG');
    const huile = await stockOf(request, headers, 'HUI-1L');
    await page.goto('/index.html#/produits/reappro');
    await page.getByLabel('Nouvelle quantité Sucre en poudre 1kg').fill('4');
    await page.getByPlaceholder('Rechercher un produit, référence...').fill('huile');
    await page.getByLabel("Nouvelle quantité Huile d'arachide 1L").fill('6');
    await expect(page.getByText('2 en attente')).toBeVisible();
    await page.getByRole('button', { name: 'Valider le Stock' }).click();
    await expect(toast(page, 'Reapprovisionnement effectué avec succès')).toBeVisible();

    expect(await stockOf(request, headers, 'SUC-1KG')).toBe(sucre + 4);
    expect(await stockOf(request, headers, 'HUI-1L')).toBe(huile + 6);
    for (const reference of ['SUC-1KG', 'HUI-1L']) {
      const p = await produitByReference(request, headers, reference);
      const sheet = (await (await request.get(`${API}/produits/${p['id']}`, { headers })).json()) as Record<string, any>;
      expect(sheet['inventaires'][0]).toMatchObject({ type: 'ajout', description: 'Réapprovisionnement' });
    }
  });
});
