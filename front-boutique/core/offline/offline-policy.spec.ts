import { describe, expect, it } from 'vitest';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { ReadPolicy, SYNC_OFFLINE_PATH, WritePolicy, needsSession, readByIdPolicy, readPolicy, writePolicy } from './offline-policy';

const API = EndpointCatalogue.API_URL;

interface Rules {
  read: ReadPolicy;
  byId: 'product' | 'last-reply';
  write: WritePolicy;
  session: boolean;
}

/** Every endpoint not listed here: reads answer their last reply, writes need the backend, a session is needed. */
const ORDINARY: Rules = { read: 'last-reply', byId: 'last-reply', write: 'online-only', session: true };

const EXPECTED: Partial<Record<string, Partial<Rules>>> = {
  PRODUITS: { read: 'products', byId: 'product', write: 'queued-product' },
  CATEGORIES: { read: 'categories', write: 'queued-category' },
  VENTES: { write: 'queued-sale' },
  VENTEHISTORIQUE: { read: 'history' },
  CLIENT: { read: 'customers' },
  LOGIN: { session: false },
  PRODUITS_TRASHED: { byId: 'product' },
  PRODUITS_RESTORE: { byId: 'product' },
  PRODUITS_STOCK_INTER_FILIALES: { byId: 'product' },
  PRODUITS_DISPONIBILITES_FILIALES: { byId: 'product' },
};

/** Every constant of the catalogue with its address (functions of an id are called with one). */
function catalogue(): Array<[string, string]> {
  const names = Object.getOwnPropertyNames(EndpointCatalogue).filter((n) => !['length', 'name', 'prototype'].includes(n));
  return names.map((name) => {
    const value = (EndpointCatalogue as unknown as Record<string, unknown>)[name];
    return [name, typeof value === 'function' ? (value as (id: number) => string)(7) : String(value)];
  });
}

describe('offline policy', () => {
  it('names only constants of the catalogue', () => {
    const names = catalogue().map(([name]) => name);
    for (const name of Object.keys(EXPECTED)) expect(names).toContain(name);
  });

  it.each(catalogue())('%s (%s) follows its rules', (name, url) => {
    const rules = { ...ORDINARY, ...EXPECTED[name] };
    expect({
      read: readPolicy(url),
      byId: readByIdPolicy(url),
      write: writePolicy(url),
      session: needsSession(url, API),
    }).toEqual(rules);
  });

  it.each<[string, WritePolicy]>([
    [`${API}${SYNC_OFFLINE_PATH}`, 'online-only'],
    [`${API}/ventes/12/retour`, 'online-only'],
    [`${API}/produits/12`, 'online-only'],
    [`${API}/ventesparmois`, 'online-only'],
  ])('never queues %s as a new record', (url, policy) => {
    expect(writePolicy(url)).toBe(policy);
  });

  it('reads a filtered product list from the backend only, never as the whole catalogue', () => {
    expect(readPolicy(`${API}/produits?categorie=3`)).toBe('last-reply');
    expect(readPolicy(`${API}/produits/trashed`)).toBe('last-reply');
  });

  it('lets the sign-in through without a session, and other hosts alone', () => {
    expect(needsSession(`${API}/login?x=1`, API)).toBe(false);
    expect(needsSession(`${API}/user/check-status`, API)).toBe(true);
    expect(needsSession('assets/i18n/fr.json', API)).toBe(false);
  });
});
