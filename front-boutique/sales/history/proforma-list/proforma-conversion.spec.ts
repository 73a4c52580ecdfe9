import { describe, expect, it } from 'vitest';
import { choose, conversionError, conversionRequest } from './proforma-conversion';

describe('proforma conversion', () => {
  it('refuses 8 000 tendered for 10 000 and sends 2 000 change for 12 000', () => {
    expect(conversionError({ moyen: 'especes', recu: 8000, avance: 0 }, 10000)).toBe('Le montant reçu est inférieur au montant total de la vente');
    const f = { moyen: 'especes', recu: 12000, avance: 0 };
    expect(conversionError(f, 10000)).toBeNull();
    expect(conversionRequest(f, 10000)).toEqual({ type_paiement: 'contant', moyen_paiement: 'especes', montant_avance: 0, montant_recu: 12000, monnaie_rendue: 2000 });
  });

  it('a credit conversion sends the down payment as amount tendered', () => {
    const f = { ...choose('credit', 10000), avance: 3000 };
    expect(conversionRequest(f, 10000)).toMatchObject({ type_paiement: 'credit', montant_recu: 3000, montant_avance: 3000 });
    expect(conversionError({ ...f, avance: 10001 }, 10000)).toBe("L'avance ne peut pas dépasser le montant total");
  });

  it('sends Orange Money with the code sales use', () => {
    expect(conversionRequest(choose('orange_money', 5000), 5000).moyen_paiement).toBe('orange_money');
  });
});
