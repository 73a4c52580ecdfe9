import { expect, test } from '@playwright/test';
import { signInAsAdminInto } from './support/session';

test('le propriétaire crée, modifie puis supprime une nature de boutique', async ({ page }) => {
  await signInAsAdminInto(page, 'Korvel Centre');
  await page.goto('/index.html#/admin/natures');
  await expect(page.getByRole('cell', { name: 'Commerce Général' })).toBeVisible();

  await page.getByRole('button', { name: 'Ajouter une Nature' }).click();
  const save = page.getByRole('button', { name: 'Enregistrer' });
  await page.getByLabel('Unités (séparées par des virgules)').fill('');
  await page.getByLabel('Nom de la Nature').fill('Pharmacie');
  await expect(save).toBeDisabled();
  await page.getByLabel('Unités (séparées par des virgules)').fill('boîte ,  flacon');
  await save.click();
  await expect(page.getByText('Nature créée avec succès')).toBeVisible();
  const row = page.getByRole('row', { name: /Pharmacie/ });
  await expect(row).toContainText('boîte, flacon');
  await expect(row).toContainText('Actif');

  await row.getByTitle('Modifier').click();
  await expect(page.getByLabel('Unités (séparées par des virgules)')).toHaveValue('boîte, flacon');
  await page.locator('.kv-switch').click();
  await page.getByRole('button', { name: 'Mettre à jour' }).click();
  await expect(page.getByText('Nature modifiée avec succès')).toBeVisible();
  await expect(row).toContainText('Inactif');

  await row.getByTitle('Supprimer').click();
  await expect(page.getByText('Supprimer cette nature ?')).toBeVisible();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Supprimer' }).click();
  await expect(page.getByText('Nature supprimée')).toBeVisible();
  await expect(page.getByRole('row', { name: /Pharmacie/ })).toHaveCount(0);
});
