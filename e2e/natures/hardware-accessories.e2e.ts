import { expect, test } from '@playwright/test';
import { produitByReference, sessionHeaders } from '../support/api';
import { signInAsAdminInto } from '../support/session';
import { sellAtCounter } from './counter-sale';

const BOUTIQUES = [
  {
    boutique: 'Quincaillerie Korvel',
    slug: 'quincaillerie',
    article: 'Jeu de tournevis 6 pièces',
    reference: 'REF-TOUR-02',
  },
  { boutique: 'Korvel Accessoires', slug: 'accessoire', article: 'Sac à main cuir', reference: 'SAC-CUIR' },
];

for (const { boutique, slug, article, reference } of BOUTIQUES) {
  test(`${boutique} vend par les écrans génériques : catalogue, fiche, vente et tableau de bord`, async ({
    page,
    request,
  }) => {
    await signInAsAdminInto(page, boutique);
    const headers = await sessionHeaders(page);
    const before = Number((await produitByReference(request, headers, reference))['stock']['quantite']);

    await page.goto(`/index.html#/${slug}/produits/list`);
    await expect(page.getByText(article).first()).toBeVisible();

    await sellAtCounter(page, article);
    await expect
      .poll(async () => Number((await produitByReference(request, headers, reference))['stock']['quantite']))
      .toBe(before - 1);

    await page.goto(`/index.html#/${slug}/accueil`);
    await expect(page.locator('app-dashboard')).toContainText(article);
    await expect(page.getByText('Écran en préparation')).toHaveCount(0);
  });
}
