import { describe, expect, it } from 'vitest';
import { mergePendingVentes } from './pending-history';

describe('history merge', () => {
  const history = [{ id: 12, client_nom: 'Awa' }];

  it('puts pending sales first, as history rows of the offline user', () => {
    const merged = mergePendingVentes(
      [
        {
          offline_id: 'off_1_abcdef',
          date: '2026-03-05 10:00:00',
          montant_total: '4500',
          produits: [
            {
              produits: { id: 3, nom: 'Savon', stock: { prix_vente: 1500 } },
              quantite: 3,
              remise_unitaire: 100,
            },
            { id: 4 },
          ],
        },
      ],
      history,
    ) as Record<string, any>[];
    expect(merged).toHaveLength(2);
    expect(merged[1]).toBe(history[0]);
    expect(merged[0]).toMatchObject({
      id: 'off_1_abcdef',
      is_offline: true,
      client_nom: 'ANONYME',
      user: { name: 'Hors-Ligne (En attente sync)' },
      montant_total: 4500,
      type_paiement: 'contant',
      moyen_paiement: 'especes',
      statut: 'payee',
      date_vente: '2026-03-05',
    });
    expect(merged[0]['detail_ventes'][0]).toMatchObject({
      id: -1,
      prix_unitaire: 1500,
      remise: 300,
      montant: 4500,
      montant_paye: 4200,
    });
    expect(merged[0]['detail_ventes'][1]).toMatchObject({
      id: -2,
      quantite: 1,
      prix_unitaire: 0,
      produit: { id: 4, nom: 'Article Hors-Ligne' },
    });
  });

  it('gives the history unchanged when nothing is pending', () => {
    expect(mergePendingVentes([], history)).toBe(history);
  });
});
