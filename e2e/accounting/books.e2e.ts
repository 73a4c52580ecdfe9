import { expect, test } from '@playwright/test';
import { agingTotal, openSession, postSale, toast } from '../after-sale/after-sale';
import { API, produitByReference } from '../support/api';

const today = () => new Date().toISOString().slice(0, 10);
const digits = (text: string | null) => Number((text ?? '').replace(/[^\d-]/g, ''));

test.describe('comptabilité', () => {
  test("une journée d'activité passe au journal avec ses badges, la balance est équilibrée et le résultat du compte de résultat est celui du bilan", async ({
    page,
    request,
  }) => {
    const headers = await openSession(page);
    const cash = await postSale(request, headers, [{ reference: 'SUC-1KG', quantite: 2, prix: 700 }]);
    const wave = await postSale(request, headers, [{ reference: 'SAV-MAR', quantite: 2, prix: 400 }], {
      moyen_paiement: 'wave',
      montant_recu: 800,
    });
    const credit = await postSale(request, headers, [{ reference: 'SUC-1KG', quantite: 3, prix: 700 }], {
      type_paiement: 'credit',
      moyen_paiement: 'credit',
      montant_avance: 500,
      client_nom: 'Client Compta E2E',
      client_numero: '76999001',
    });
    expect(
      (
        await request.post(`${API}/credits/payments`, {
          headers,
          data: { vente_id: credit, montant: 600, mode_paiement: 'Espèces' },
        })
      ).ok(),
    ).toBeTruthy();
    const savon = await produitByReference(request, headers, 'SAV-MAR');
    const retour = await request.post(`${API}/retourvente`, {
      headers,
      data: {
        vente_id: wave,
        remise: 0,
        produits: [
          {
            produit: { id: savon['id'] },
            quantite: 1,
            prix_unitaire: 400,
            remise: 0,
          },
        ],
      },
    });
    expect(retour.ok(), await retour.text()).toBeTruthy();
    expect(
      (
        await request.post(`${API}/expenses`, {
          headers,
          data: {
            type: 'transport',
            montant: 3000,
            mode_paiement: 'especes',
            date: today(),
          },
        })
      ).ok(),
    ).toBeTruthy();
    const sucre = await produitByReference(request, headers, 'SUC-1KG');
    const adjustment = await request.post(`${API}/stocks/adjustment`, {
      headers,
      data: {
        produit_id: sucre['id'],
        quantite_physique: Number(sucre['stock']['quantite']) - 1,
        motif: 'Casse / Avarie',
      },
    });
    expect(adjustment.ok(), await adjustment.text()).toBeTruthy();

    await page.goto('/index.html#/comptabilite/journal');
    const search = page.getByPlaceholder('N° Pièce ou Libellé...');
    for (const [text, badge] of [
      [`Vente #${cash}`, 'Vente'],
      [`Vente #${wave}`, 'Vente'],
      [`Retour sur vente #${wave}`, 'Retour'],
      [`Versement sur vente à crédit #${credit}`, 'Versement crédit'],
      ['Dépense #', 'Dépense'],
      ['Casse / Avarie', 'Stock'],
    ] as const) {
      await search.fill(text);
      const card = page
        .locator('.kv-entry')
        .filter({
          has: page.locator('.kv-source', {
            hasText: new RegExp(`^\\s*${badge}\\s*$`),
          }),
        })
        .first();
      await expect(card, text).toBeVisible();
    }
    await search.fill(`Retour sur vente #${wave}`);
    // The Wave sale's refund leaves the Wave account.
    await expect(page.locator('.kv-entry').first().locator('tbody tr', { hasText: '5521' })).toContainText('400');
    await page.screenshot({
      path: 'test-results/accounting-journal.png',
      fullPage: true,
    });

    await page.goto('/index.html#/comptabilite/balance');
    await expect(page.locator('.kv-state')).toContainText('Balance Équilibrée');
    await page.screenshot({
      path: 'test-results/accounting-balance.png',
      fullPage: true,
    });

    await page.goto('/index.html#/comptabilite/compte-resultat');
    const resultCard = page.locator('.kv-result strong');
    await expect(resultCard).toContainText('FCFA');
    const result = digits(await resultCard.textContent());
    const statut = (await page.locator('.kv-result span').textContent()) ?? '';
    await page.screenshot({
      path: 'test-results/accounting-compte-resultat.png',
      fullPage: true,
    });

    await page.goto('/index.html#/comptabilite/bilan');
    await expect(page.locator('.kv-check')).toContainText('Bilan Parfaitement Équilibré');
    const resultRow = page
      .locator('app-books-amount-table', { hasText: 'Capitaux Propres' })
      .locator('tbody tr', { hasText: /^\s*13[19]/ });
    expect(Math.abs(digits(await resultRow.locator('td').last().textContent()))).toBe(result);
    expect(statut.includes('Perte')).toBe((await resultRow.textContent())?.includes('Perte'));
    const [actif, passif] = await page.locator('.kv-books-card strong').allTextContents();
    expect(digits(actif)).toBe(digits(passif));
    await page.screenshot({
      path: 'test-results/accounting-bilan.png',
      fullPage: true,
    });

    // 411 carries exactly the customers' debt.
    const ledger = await (await request.get(`${API}/comptabilite/grand-livre`, { headers })).json();
    const clients = ledger.find((a: { compte: { numero: string } }) => a.compte.numero === '411');
    expect(clients.solde_final).toBe(await agingTotal(request, headers));
  });

  test("une écriture manuelle déséquilibrée est refusée, l'équilibrée est enregistrée en OD et lue au grand livre avec son solde progressif", async ({
    page,
    request,
  }) => {
    const headers = await openSession(page, 'comptable@korvel.demo');
    await page.goto('/index.html#/comptabilite/journal');
    await page.getByRole('button', { name: 'Nouvelle Écriture' }).click();
    const form = page.locator('app-ecriture-form');
    await form.getByPlaceholder('ex: Apport personnel ou Frais transport').fill('Apport E2E du propriétaire');
    const lines = form.locator('.kv-entry-line');
    await lines.nth(0).locator('select').selectOption({ label: '571 - Caisse' });
    await lines.nth(0).getByPlaceholder('Débit (FCFA)').fill('10000');
    await lines.nth(1).locator('select').selectOption({ label: '101 - Capital social' });
    await lines.nth(1).getByPlaceholder('Crédit (FCFA)').fill('9999.4');
    await expect(form.locator('.kv-entry-status')).toContainText('Écart : 1 FCFA');
    const validate = form.getByRole('button', { name: "Valider l'Écriture" });
    await expect(validate).toBeDisabled();
    const refused = await request.post(`${API}/comptabilite/ecritures`, {
      headers,
      data: {
        journal_code: 'OD',
        date_ecriture: today(),
        libelle: 'Déséquilibrée',
        lignes: [
          { compte_id: 1, debit: 10000, credit: 0 },
          { compte_id: 2, debit: 0, credit: 9999.4 },
        ],
      },
    });
    expect(refused.status()).toBe(422);

    await lines.nth(1).getByPlaceholder('Crédit (FCFA)').fill('10000');
    await expect(form.locator('.kv-entry-status')).toContainText('Écriture Équilibrée ✓');
    await validate.click();
    await expect(toast(page, 'Écriture comptable enregistrée avec succès.')).toBeVisible();
    await page.getByPlaceholder('N° Pièce ou Libellé...').fill('Apport E2E');
    const entry = page.locator('.kv-entry', {
      hasText: 'Apport E2E du propriétaire',
    });
    await expect(entry).toContainText('Journal: OD');
    await expect(entry).toContainText(/OD-\d{4}-\d{5}/);

    // A sub-account extends its class's account; the chart shows it as the boutique's own.
    await page.goto('/index.html#/comptabilite/plan-comptable');
    await page.getByRole('button', { name: 'Classe 5 : Trésorerie' }).click();
    await page.getByRole('button', { name: 'Nouveau Sous-Compte' }).click();
    const numero = `571${String(Date.now()).slice(-4)}`;
    await page.getByPlaceholder('ex: 571101').fill(numero);
    await page.getByPlaceholder('ex: Caisse Caissier 2 ou Banque Principale').fill('Caisse Caissier E2E');
    await page.getByRole('button', { name: 'Créer le Sous-Compte' }).click();
    await expect(toast(page, 'Sous-compte créé avec succès.')).toBeVisible();
    await expect(page.locator('tbody tr', { hasText: numero })).toContainText('Boutique');
    await page.screenshot({ path: 'test-results/accounting-plan-comptable.png', fullPage: true });

    await page.goto('/index.html#/comptabilite/grand-livre');
    await page.locator('select[name="compte"]').selectOption({ label: '101 - Capital social' });
    const account = page.locator('.kv-ledger', {
      hasText: '101 - Capital social',
    });
    const row = account.locator('tbody tr', { hasText: 'Apport E2E du propriétaire' }).last();
    await expect(row).toContainText('10,000');
    await expect(row.locator('td').last()).toHaveClass(/kv-neg/);
    await expect(account.locator('.kv-ledger-head')).toContainText('Créditeur');
    await page.screenshot({
      path: 'test-results/accounting-grand-livre.png',
      fullPage: true,
    });
  });
});
