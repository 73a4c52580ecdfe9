import { HttpErrorResponse } from '@angular/common/http';
import { errorMessageFor, successMessageFor } from './feedback-messages';

const failure = (status: number, error: unknown = null) => new HttpErrorResponse({ status, error, url: '/x' });

describe('errorMessageFor', () => {
  it.each([
    [0, null, 'Impossible de contacter le serveur. Veuillez vérifier votre connexion Internet.'],
    [400, { error: 'Stock insuffisant' }, 'Stock insuffisant'],
    [400, {}, 'Requête incorrecte. Veuillez vérifier les données soumises.'],
    [401, { message: 'ignored' }, 'Session expirée ou non autorisée. Veuillez vous reconnecter.'],
    [401, { error: 'Jeton révoqué' }, 'Jeton révoqué'],
    [403, { message: 'Boutique bloquée' }, 'Boutique bloquée'],
    [403, { error: 'Rôle', message: 'm' }, 'Rôle'],
    [403, null, "Interdit. Vous n'avez pas la permission d'accéder à cette ressource."],
    [404, { message: 'ignored' }, "Ressource non trouvée. Veuillez vérifier l'URL."],
    [422, null, 'Erreur de validation. Veuillez vérifier les données soumises.'],
    [500, { error: 'SQLSTATE secret', message: 'trace' }, 'Erreur interne du serveur. Veuillez réessayer plus tard.'],
    [503, null, 'Une erreur inattendue est survenue.'],
    [409, { message: 'Conflit de caisse' }, 'Conflit de caisse'],
  ])('status %i with %j', (status, body, expected) => {
    expect(errorMessageFor(failure(status, body))).toBe(expected);
  });

  it('appends every validation message in field order', () => {
    const body = { message: 'Données invalides', errors: { nom: ['Le nom est requis.'], prix: ['Trop petit.', 'Doit être un nombre.'] } };
    expect(errorMessageFor(failure(422, body))).toBe('Données invalides: Le nom est requis., Trop petit., Doit être un nombre.');
  });

  it('reports a client-side failure with its own message', () => {
    const event = new ErrorEvent('error', { message: 'réseau coupé' });
    expect(errorMessageFor(failure(0, event))).toBe('Erreur: réseau coupé');
  });
});

describe('successMessageFor', () => {
  it.each([
    ['PUT', '/produits/1', 200, { message: 'Produit modifié' }, 'Produit modifié'],
    ['GET', '/produits', 200, { message: 'Liste' }, null],
    ['POST', '/ventes', 201, {}, null],
    ['GET', '/odd', 201, { message: 'Créé' }, 'Créé'],
    ['POST', '/user/check-status', 200, { message: 'ok' }, null],
    ['DELETE', '/natures/2', 204, { message: 'x' }, null],
  ])('%s %s %i', (method, url, status, body, expected) => {
    expect(successMessageFor(method, url, status, body)).toBe(expected);
  });
});
