import { EnvironmentSettings } from './environment-settings';

/** Standalone edition: the desktop host runs the backend on the shop's own computer. */
export const environment: EnvironmentSettings = {
  production: true,
  standalone: true,
  apiUrl: 'https://api.korvel-vezav.com/api',
  cloudApiUrls: [
    'https://api.korvel-vezav.com/api',
    'https://backend.korvel-vezav.com/api',
    'https://app.korvel-vezav.com/api',
  ],
  productWebsite: 'www.korvel-vezav.com',
};
