import { expect, test } from '../support/backend-fixture';
import { agingTotal, openSession, pdfText, postSale, toast } from './after-sale';

test.describe('crédit client', () => {
  test('avance, versement, dépassement refusé, solde à 100 %, reçu PDF et balance âgée', async ({ page, request }) => {
    const headers = await openSession(page);
    const before = await agingTotal(request, headers);
    const client = `Client Crédit ${Date.now()}`;
    const id = await postSale(request, headers, [{ reference: 'SAV-MAR', quantite: 10, prix: 5000 }], {
      type_paiement: 'credit', moyen_paiement: 'credit', montant_avance: 10000, montant_recu: 10000, client_nom: client, client_numero: '76 11 22 33',
    });
    expect(await agingTotal(request, headers)).toBe(before + 40000);

    await page.goto(`/index.html#/credits/detail/${id}`);
    await expect(page.locator('h1', { hasText: `Détails Vente #${id}` })).toBeVisible();
    await expect(page.getByText('Partiellement Réglé (20%)')).toBeVisible();

    await page.getByRole('button', { name: 'Nouveau Versement' }).click();
    const dialog = page.getByRole('dialog', { name: 'Enregistrer un Versement' });
    await dialog.getByLabel('Montant du versement (FCFA) *').fill('15000');
    await dialog.getByRole('button', { name: 'Valider le versement' }).click();
    await expect(toast(page, /Versement de 15\s000 F enregistré avec succès/)).toBeVisible();
    await expect(page.getByText('Partiellement Réglé (50%)')).toBeVisible();

    await page.getByRole('button', { name: 'Nouveau Versement' }).click();
    await dialog.getByLabel('Montant du versement (FCFA) *').fill('25001');
    await dialog.getByRole('button', { name: 'Valider le versement' }).click();
    await expect(toast(page, /Le versement ne peut pas dépasser le solde restant \(25\s000 F\)/)).toBeVisible();
    await dialog.getByRole('button', { name: '100% Tout solder' }).click();
    await expect(dialog.getByLabel('Montant du versement (FCFA) *')).toHaveValue('25000');
    await dialog.getByRole('button', { name: 'Valider le versement' }).click();
    await expect(page.getByText('Soldé / Intégralement Réglé')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Nouveau Versement' })).toHaveCount(0);

    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'PDF Officiel' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toMatch(new RegExp(`^recu_credit_${id}_\\d{4}-\\d{2}-\\d{2}\\.pdf$`));
    const text = pdfText(await file.path());
    expect(text).toContain('INTÉGRALEMENT SOLDÉ');
    expect(text).toMatch(/RESTE À PAYER \(SOLDE DÛ\) :\s+0 FCFA/);

    expect(await agingTotal(request, headers)).toBe(before);
    await page.goto('/index.html#/credits/debtors');
    await expect(page.getByRole('heading', { name: 'Balance Âgée & Recouvrement' })).toBeVisible();
    await expect(page.locator('tr', { hasText: client })).toHaveCount(0);
  });
});
