import { expect, test } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import { API, produitByReference, sessionHeaders } from '../support/api';
import { ACCOUNTS, signIn } from '../support/session';
import { scanBarcode } from '../support/scanner';

test.describe('catalogue', () => {
  test('un gestionnaire crée un article, le retrouve au catalogue et le vend au scanner', async ({ page }) => {
    await signIn(page, ACCOUNTS.gestionnaire);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    await page.goto('/index.html#/produits/new');

    await page.getByLabel('Nom du produit').fill('Thé vert 100g');
    await page.locator('select[formcontrolname="categorie_id"]').selectOption({ label: 'Épicerie' });
    await page.getByLabel('Référence / Code-barres').fill('THE-100');
    await page.getByLabel('Quantité Initiale').fill('12');
    await page.getByLabel("Prix d'Achat Unitaire").fill('600');
    await page.getByLabel('Prix de Vente Standard').fill('1000');
    await expect(page.getByLabel('Prix Détail')).toHaveValue('1000');
    await expect(page.getByLabel('Total Investi')).toHaveValue('7200');
    await expect(page.getByLabel('Bénéfice Prévu (Marge Unitaire)')).toHaveValue('4800');
    await page.getByRole('button', { name: 'Enregistrer le Produit' }).click();

    await expect(page).toHaveURL(/#\/produits\/list$/);
    await expect(page.locator('.toast-message', { hasText: 'Produit créé avec succès!' })).toBeVisible();
    await page.getByPlaceholder('Rechercher un produit...').fill('thé vert');
    const row = page.locator('tbody tr', { hasText: 'Thé vert 100g' });
    await expect(row).toContainText('12 Unités');
    await expect(row).toContainText('1,000 F');

    await page.goto('/index.html#/vente/create');
    await expect(page.locator('.kv-pos-row').first()).toBeVisible();
    await page.locator('.kv-pos-header h1').click();
    await scanBarcode(page, 'the-100');
    await expect(page.locator('.toast-message', { hasText: 'Scanné : Thé vert 100g' })).toBeVisible();
    await page.keyboard.press('F3');
    await page.keyboard.press('F4');
    await expect(page.locator('.kv-confirm')).toContainText('Vente Réussie');
    await page.getByRole('button', { name: 'Plus Tard' }).click();

    await page.goto('/index.html#/produits/list');
    await page.getByPlaceholder('Rechercher un produit...').fill('thé vert');
    await expect(page.locator('tbody tr', { hasText: 'Thé vert 100g' })).toContainText('11 Unités');
  });

  test("modifier un article ne touche pas au stock : une vente faite pendant l'édition reste décomptée", async ({ page, request }) => {
    await signIn(page, ACCOUNTS.gestionnaire);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    const headers = await sessionHeaders(page);
    const produit = await produitByReference(request, headers, 'HUI-1L');
    const before = Number(produit['stock']['quantite']);

    await page.goto(`/index.html#/produits/new/${produit['id']}`);
    await expect(page.getByTestId('stock-actuel')).toHaveValue(String(before));
    await expect(page.getByTestId('stock-actuel')).not.toBeEditable();
    await expect(page.getByText('Quantité Initiale')).toHaveCount(0);
    await expect(page.getByRole('button', { name: 'Mettre à jour Article' })).toBeEnabled();

    // Meanwhile the counter sells one.
    const sale = await request.post(`${API}/ventes`, {
      headers,
      data: {
        produits: [{ produits: { id: produit['id'] }, quantite: 1, prix: 1500, prix_vendu: 1500, montant: 1500, remise_unitaire: 0, surplus_unitaire: 0 }],
        montant_total: 1500, remise: 0, surplus: 0, date: new Date().toISOString().slice(0, 19).replace('T', ' '),
        client_nom: 'ANONYME', type_paiement: 'contant', moyen_paiement: 'especes', montant_recu: 1500, monnaie_rendue: 0, montant_avance: 0, is_proforma: false,
      },
    });
    expect(sale.ok(), await sale.text()).toBeTruthy();

    await page.getByLabel('Nom du produit').fill("Huile d'arachide 1L (bidon)");
    await page.getByRole('button', { name: 'Mettre à jour Article' }).click();
    await expect(page).toHaveURL(/#\/produits\/list$/);
    const after = await produitByReference(request, headers, 'HUI-1L');
    expect([after['nom'], Number(after['stock']['quantite'])]).toEqual(["Huile d'arachide 1L (bidon)", before - 1]);
  });

  test('un vendeur ouvre le catalogue sans message d\'erreur : la valorisation du stock ne lui est pas demandée', async ({ page }) => {
    const valuation: string[] = [];
    page.on('request', (r) => {
      if (r.url().startsWith(`${API}/stocks/valuation`)) valuation.push(r.url());
    });
    await signIn(page, ACCOUNTS.vendeur);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    await page.goto('/index.html#/produits/list');
    await expect(page.locator('tbody tr').first()).toBeVisible();
    await page.waitForLoadState('networkidle');
    expect(valuation).toEqual([]);
    await expect(page.locator('.toast-error')).toHaveCount(0);
  });

  test('un fichier CSV mal formé est refusé avant tout envoi, le modèle est conforme', async ({ page }) => {
    await signIn(page, ACCOUNTS.gestionnaire);
    await expect(page.locator('.kv-titlebar')).toBeVisible();
    await page.goto('/index.html#/produits/list');
    await page.getByRole('button', { name: 'Import CSV' }).click();

    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Télécharger le modèle CSV' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe('modele_import_produits_korvel.csv');

    const chooser = page.locator('.kv-import input[type=file]').first();
    await chooser.setInputFiles({ name: 'stock.csv', mimeType: 'text/csv', buffer: Buffer.from('nom,reference,prix_achat\r\nA,B,1\r\n') });
    await expect(page.locator('.kv-check.bad')).toContainText(
      'En-têtes incorrects. Format attendu : nom;reference;prix_achat;prix_vente;prix_master;quantite;description',
    );
    await expect(page.getByRole('button', { name: "Lancer l'importation" })).toBeDisabled();

    const template = await readFile(await file.path());
    expect(template.subarray(0, 3)).toEqual(Buffer.from([0xef, 0xbb, 0xbf]));
    expect(template.toString('utf8')).toContain('\r\nMarteau de menuisier 300g;REF-MART-01;3500;5000;4500;25;');
    await page.locator('.kv-file input[type=file]').setInputFiles({ name: 'modele.csv', mimeType: 'text/csv', buffer: template });
    await expect(page.locator('.kv-check.ok')).toContainText('3 article(s) détecté(s)');
    await expect(page.locator('.kv-preview tbody tr')).toHaveCount(3);
  });
});
