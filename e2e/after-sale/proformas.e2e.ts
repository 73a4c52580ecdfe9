import { API } from '../support/api';
import { expect, test } from '../support/backend-fixture';
import { ACCOUNTS } from '../support/session';
import { openSession, postSale, stockOf, toast } from './after-sale';

test.describe('pro-formas', () => {
  test('sans mouvement de stock ; conversion refusée sous le total, monnaie rendue, facture, une seule fois', async ({ page, request }) => {
    const headers = await openSession(page);
    const before = await stockOf(request, headers, 'SAV-MAR');
    const client = `Prospect ${Date.now()}`;
    const id = await postSale(request, headers, [{ reference: 'SAV-MAR', quantite: 25 }], { is_proforma: true, client_nom: client });
    expect(await stockOf(request, headers, 'SAV-MAR')).toBe(before);

    await page.goto('/index.html#/ventes/proformas');
    const row = page.locator('tr', { hasText: client });
    await expect(row).toContainText(/10,000 FCFA/);
    await row.getByRole('button', { name: 'Convertir' }).click();
    const dialog = page.getByRole('dialog', { name: 'Convertir en Vente Ferme' });
    await dialog.getByPlaceholder('Montant remis en FCFA').fill('8000');
    await dialog.getByRole('button', { name: 'Confirmer la Vente & Facturer' }).click();
    await expect(toast(page, 'Le montant reçu est inférieur au montant total de la vente')).toBeVisible();
    expect(await stockOf(request, headers, 'SAV-MAR')).toBe(before);

    await dialog.getByPlaceholder('Montant remis en FCFA').fill('12000');
    await expect(dialog.getByText('Monnaie à rendre :')).toContainText('2,000 FCFA');
    await dialog.getByRole('button', { name: 'Confirmer la Vente & Facturer' }).click();
    await expect(toast(page, 'Bordereau pro-forma converti en vente définitive avec succès !')).toBeVisible();
    await expect(page).toHaveURL(new RegExp(`#/clients/facture/${id}$`));
    expect(await stockOf(request, headers, 'SAV-MAR')).toBe(before - 25);

    const again = await request.post(`${API}/proformas/${id}/convert`, { headers, data: { type_paiement: 'contant', montant_recu: 12000 } });
    expect(again.status()).toBe(422);
    expect(await stockOf(request, headers, 'SAV-MAR')).toBe(before - 25);
  });

  test('un vendeur convertit depuis le dossier et voit la facture', async ({ page, request }) => {
    const headers = await openSession(page, ACCOUNTS.vendeur);
    const id = await postSale(request, headers, [{ reference: 'SAV-MAR', quantite: 2 }], { is_proforma: true, client_nom: 'Prospect Vendeur' });

    await page.goto(`/index.html#/ventes/bordereau/${id}`);
    await expect(page.getByText('Devis Pro-forma')).toBeVisible();
    await page.getByRole('button', { name: 'Convertir en Vente' }).click();
    await page.getByRole('alertdialog', { name: 'Finalisation de Vente' }).getByRole('button', { name: 'Confirmer' }).click();
    await expect(toast(page, 'Bordereau converti en vente avec succès !')).toBeVisible();
    await page.getByRole('alertdialog', { name: 'Facture Disponible' }).getByRole('button', { name: 'Voir la facture' }).click();
    await expect(page).toHaveURL(new RegExp(`#/produits/facture/${id}$`));
    await expect(page.getByText(`FAC-${new Date().getFullYear()}-${String(id).padStart(5, '0')}`).first()).toBeVisible();
  });
});
