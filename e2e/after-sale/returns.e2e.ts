import { API, produitByReference } from '../support/api';
import { expect, test } from '../support/backend-fixture';
import { journalRow, openSession, postSale, stockOf, toast } from './after-sale';

test.describe('retours et annulations', () => {
  test('une vente payée de 3 × 1 000 ramenée à 1 : 2 000 remboursés, journal à 1 000, stock +2, retour sur la fiche', async ({ page, request }) => {
    const headers = await openSession(page);
    const before = await stockOf(request, headers, 'SUC-1KG');
    const id = await postSale(request, headers, [{ reference: 'SUC-1KG', quantite: 3, prix: 1000 }], { montant_recu: 3000 });
    expect(await stockOf(request, headers, 'SUC-1KG')).toBe(before - 3);

    await page.goto('/index.html#/ventes/historique');
    await journalRow(page, id).getByTitle('Retour / Rectification').click();
    const audit = page.getByRole('dialog', { name: 'Correction Transactionnelle' });
    await audit.getByLabel('Quantité').fill('1');
    await audit.getByLabel('Quantité').blur();
    await expect(audit.getByText('Remboursement client :')).toBeVisible();
    await expect(audit.getByText(/-2\s000 FCFA/)).toBeVisible();
    await expect(audit.getByText('571 (Caisse)')).toBeVisible();
    await audit.getByRole('button', { name: 'Confirmer la Rectification' }).click();
    await expect(toast(page, 'Audit de retour validé')).toBeVisible();
    await expect(journalRow(page, id)).toContainText(/1\s000\s*FCFA/);

    expect(await stockOf(request, headers, 'SUC-1KG')).toBe(before - 1);
    const sucre = await produitByReference(request, headers, 'SUC-1KG');
    await page.goto(`/index.html#/produits/detail/${sucre['id']}`);
    await expect(page.locator('.kv-badge', { hasText: 'Retour' }).first()).toBeVisible();
  });

  test("l'annulation restaure le stock une fois ; backend arrêté, elle échoue sans jamais annoncer un succès", async ({ page, request, backend }) => {
    const headers = await openSession(page);
    const before = await stockOf(request, headers, 'HUI-1L');
    const id = await postSale(request, headers, [{ reference: 'HUI-1L', quantite: 2 }], { montant_recu: 3000 });
    const other = await postSale(request, headers, [{ reference: 'HUI-1L', quantite: 1 }], { montant_recu: 1500 });

    await page.goto('/index.html#/ventes/historique');
    await journalRow(page, id).getByTitle('Supprimer').click();
    await page.getByRole('alertdialog', { name: 'Annulation Totale' }).getByRole('button', { name: 'Confirmer Action' }).click();
    await expect(toast(page, 'Vente annulée avec succès')).toBeVisible();
    await expect(journalRow(page, id)).toContainText('annulee');
    await expect(journalRow(page, id).getByTitle('Supprimer')).toHaveCount(0);
    expect(await stockOf(request, headers, 'HUI-1L')).toBe(before - 1);

    const again = await request.get(`${API}/annulevente/${id}`, { headers });
    expect(again.status()).toBe(422);
    expect(await stockOf(request, headers, 'HUI-1L')).toBe(before - 1);

    await backend.stop();
    await journalRow(page, other).getByTitle('Supprimer').click();
    await page.getByRole('alertdialog', { name: 'Annulation Totale' }).getByRole('button', { name: 'Confirmer Action' }).click();
    await expect(toast(page, 'Erreur annulation')).toBeVisible();
    await expect(toast(page, 'Vente annulée avec succès')).toHaveCount(0);
    await backend.start();
    expect(await stockOf(request, headers, 'HUI-1L')).toBe(before - 1);
  });
});
