import { expect, test } from '@playwright/test';
import { API, sessionHeaders } from '../support/api';
import { ACCOUNTS, DEMO_PASSWORD, signIn, signInAsAdminInto } from '../support/session';

test.describe('personnel', () => {
  test('le propriétaire crée un vendeur autorisé au réapprovisionnement, puis le bloque', async ({ page, browser }) => {
    const email = `vendeur.${Date.now()}@korvel.demo`;
    await signInAsAdminInto(page, 'Korvel Centre');
    await page.goto('/index.html#/users/new');
    await page.getByLabel('Nom Complet').fill('Moussa Coulibaly');
    await page.getByLabel('Adresse Email').fill(email);
    await page.getByLabel("Boutique d'affectation").selectOption({ label: 'Korvel Centre' });
    await page.getByLabel('Mot de passe').fill('caisse-42');
    await page.getByLabel(/Réapprovisionnement/).check();
    await page.getByRole('button', { name: 'Créer le compte utilisateur' }).click();
    await expect(page.locator('.toast-message', { hasText: 'Utilisateur créé avec succès' })).toBeVisible();
    await expect(page).toHaveURL(/#\/users\/list$/);
    const row = page.getByRole('row', { name: /Moussa Coulibaly/ });
    await expect(row).toContainText('Réappro');
    await expect(row).toContainText('Actif');

    // The seller opens the replenishment screen his permission allows.
    const sellerContext = await browser.newContext();
    const seller = await sellerContext.newPage();
    await signIn(seller, email, 'caisse-42');
    await expect(seller.locator('.kv-titlebar')).toBeVisible();
    await seller.goto('/index.html#/produits/reappro');
    await expect(seller.getByRole('heading', { name: 'Réapprovisionnement' })).toBeVisible();

    await row.getByRole('button', { name: 'Bloquer' }).click();
    await expect(page.locator('.toast-message', { hasText: 'Compte désactivé avec succès' })).toBeVisible();
    await expect(row).toContainText('Désactivé');

    // His open session ends at the next screen, and signing in again is refused.
    await seller.reload();
    await expect(seller).toHaveURL(/#\/login$/);
    await signIn(seller, email, 'caisse-42');
    await expect(seller.locator('.kv-login-banner')).toContainText('Votre compte a été désactivé');
    await sellerContext.close();
  });

  test("un gestionnaire ne peut ni se promouvoir, ni toucher un administrateur, ni lire le profil d'un autre", async ({ page, request }) => {
    await signIn(page, ACCOUNTS.gestionnaire);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    const headers = await sessionHeaders(page);
    const me = Number(await page.evaluate(() => localStorage.getItem('user_id')));

    const owner = await request.post(`${API}/login`, { data: { email: ACCOUNTS.admin, password: DEMO_PASSWORD }, headers: { Accept: 'application/json' } });
    const ownerHeaders = { Authorization: `Bearer ${(await owner.json()).access_token}`, Accept: 'application/json' };
    const staff = (await (await request.get(`${API}/user`, { headers: ownerHeaders })).json()) as Array<Record<string, any>>;
    const admin1 = staff.find((u) => u['email'] === ACCOUNTS.admin1)!;
    const mine = staff.find((u) => u['id'] === me)!;
    const colleague = staff.find((u) => u['email'] === ACCOUNTS.vendeur)!;

    const attempts = [
      request.put(`${API}/user/${me}`, { headers, data: { name: mine['name'], email: mine['email'], role: 'admin1', boutique_id: mine['boutique_id'] } }),
      request.post(`${API}/user/${admin1['id']}/toggle-status`, { headers, data: {} }),
      request.delete(`${API}/user/${admin1['id']}`, { headers }),
      request.get(`${API}/profil/${colleague['id']}`, { headers }),
      request.put(`${API}/profil/${colleague['id']}`, { headers, data: { email: 'pirate@korvel.demo', nom: 'Pirate', password: 'pirate-123' } }),
    ];
    for (const reply of await Promise.all(attempts)) {
      expect(reply.status(), await reply.text()).toBe(403);
      expect((await reply.json())['message']).toBeTruthy();
    }
    // Nothing changed anywhere.
    const after = (await (await request.get(`${API}/user`, { headers: ownerHeaders })).json()) as Array<Record<string, any>>;
    const find = (id: number) => after.find((u) => u['id'] === id)!;
    expect([find(me)['role'], find(admin1['id'])['is_active'], find(colleague['id'])['email']]).toEqual(['gestionnaire', true, ACCOUNTS.vendeur]);
  });

  test('un vendeur change son mot de passe dans son profil et se reconnecte avec', async ({ page, request }) => {
    // A fresh seller, so that the demo accounts keep their password for the other tests.
    const email = `profil.${Date.now()}@korvel.demo`;
    const owner = await request.post(`${API}/login`, { data: { email: ACCOUNTS.admin, password: DEMO_PASSWORD }, headers: { Accept: 'application/json' } });
    const ownerHeaders = { Authorization: `Bearer ${(await owner.json()).access_token}`, Accept: 'application/json' };
    const boutiques = (await (await request.get(`${API}/boutiques`, { headers: ownerHeaders })).json()) as Array<Record<string, any>>;
    const centre = boutiques.find((b) => b['nom'] === 'Korvel Centre')!;
    const created = await request.post(`${API}/register`, {
      headers: { ...ownerHeaders, 'X-Boutique-Id': String(centre['id']) },
      data: { name: 'Aïcha Touré', email, password: 'depart-1', role: 'vendeur', boutique_id: centre['id'] },
    });
    expect(created.status()).toBe(201);

    await signIn(page, email, 'depart-1');
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    await page.goto('/index.html#/profils');
    await expect(page.getByLabel('Adresse Email')).toHaveValue(email);
    const save = page.getByRole('button', { name: 'Enregistrer les modifications' });
    await page.getByLabel('Nouveau Mot de passe (optionnel)').fill('court77');
    await expect(save).toBeDisabled();
    await expect(page.getByText('Le mot de passe doit contenir au moins 8 caractères.')).toBeVisible();
    await page.getByLabel('Nouveau Mot de passe (optionnel)').fill('nouveau-secret');
    await save.click();
    await expect(page.locator('.toast-message', { hasText: 'Profil mis à jour avec succès' })).toBeVisible();
    await expect(page.getByLabel('Nouveau Mot de passe (optionnel)')).toHaveValue('');

    await page.evaluate(() => localStorage.removeItem('access_token'));
    await signIn(page, email, 'depart-1');
    await expect(page.locator('.kv-login-banner')).toBeVisible();
    await signIn(page, email, 'nouveau-secret');
    await expect(page.locator('.kv-titlebar')).toBeVisible();
  });
});
