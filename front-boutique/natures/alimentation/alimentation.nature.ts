import { NatureDescriptor } from '../nature-descriptor';

export const ALIMENTATION_NATURE: NatureDescriptor = {
  slug: 'alimentation',
  theme: { light: '#10b981', dark: '#047857', bgTop: '#ecfdf5', bgBottom: '#d1fae5', shadow: '#065f46', accent: '#f59e0b', sparkle: '#10b981' },
  screens: {
    dashboard: 'AlimentationDashboardComponent',
    sale: 'VenteCreateComponent',
    productList: 'AlimentationProdListComponent',
    productForm: 'AlimentationProdCreateComponent',
    extra: [['alertes-expiration', 'AlertesExpirationComponent']],
  },
  menu: [{ label: 'Alertes Expiration', icon: 'bi-alarm', path: 'alertes-expiration' }],
};
