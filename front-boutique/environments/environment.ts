import { EnvironmentSettings } from './environment-settings';

/** Cloud edition (the shipped build). */
export const environment: EnvironmentSettings = {
  production: true,
  standalone: false,
  apiUrl: 'https://api.korvel-vezav.com/api',
  cloudApiUrls: [
    'https://api.korvel-vezav.com/api',
    'https://backend.korvel-vezav.com/api',
    'https://app.korvel-vezav.com/api',
  ],
  productWebsite: 'www.korvel-vezav.com',
};
