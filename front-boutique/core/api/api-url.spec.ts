import { EnvironmentSettings } from '../../environments/environment-settings';
import { LOCAL_API_URL, resolveApiUrl, rewriteRequestUrl } from './api-url';

const CLOUD = 'https://api.korvel-vezav.com/api';
const LEGACY = 'https://old.korvel-vezav.com/api';

const standalone: EnvironmentSettings = { production: true, standalone: true, apiUrl: CLOUD, cloudApiUrls: [CLOUD, LEGACY], productWebsite: 'www.korvel-vezav.com' };
const cloud: EnvironmentSettings = { ...standalone, standalone: false };

describe('rewriteRequestUrl', () => {
  it.each([
    ['standalone: cloud address goes to the local backend', standalone, `${CLOUD}/boutiques/3`, `${LOCAL_API_URL}/boutiques/3`],
    ['standalone: legacy cloud host too, query kept', standalone, `${LEGACY}/ventes?page=2`, `${LOCAL_API_URL}/ventes?page=2`],
    ['standalone: relative address', standalone, 'ventes', `${LOCAL_API_URL}/ventes`],
    ['standalone: relative address with its slash', standalone, '/ventes', `${LOCAL_API_URL}/ventes`],
    ['standalone: foreign absolute address untouched', standalone, 'https://example.org/x', 'https://example.org/x'],
    ['standalone: local address untouched', standalone, `${LOCAL_API_URL}/produits`, `${LOCAL_API_URL}/produits`],
    ['cloud: relative address', cloud, 'ventes', `${CLOUD}/ventes`],
    ['cloud: absolute address untouched', cloud, `${CLOUD}/produits`, `${CLOUD}/produits`],
    ['cloud: own files untouched', cloud, 'assets/fonts/fonts.css', 'assets/fonts/fonts.css'],
    ['standalone: own files untouched', standalone, 'assets/img/profil.png', 'assets/img/profil.png'],
    ['cloud with empty apiUrl falls back to the built-in cloud URL', { ...cloud, apiUrl: '' }, 'ventes', `${CLOUD}/ventes`],
  ])('%s', (_case, settings, url, expected) => {
    expect(rewriteRequestUrl(url, settings)).toBe(expected);
  });

  it('picks the base URL by edition', () => {
    expect(resolveApiUrl(standalone)).toBe('http://127.0.0.1:8001/api');
    expect(resolveApiUrl(cloud)).toBe(CLOUD);
  });
});
