import { NatureDescriptor } from '../nature-descriptor';

export const TELEPHONIE_NATURE: NatureDescriptor = {
  slug: 'telephonie',
  theme: { light: '#7f4bfe', dark: '#5a28e0', bgTop: '#f4f0ff', bgBottom: '#ebe3ff', shadow: '#4a21b8', accent: '#06b6d4', sparkle: '#7f4bfe' },
  screens: {
    dashboard: 'TelephonieDashboardComponent',
    sale: 'TelephonieVenteCreateComponent',
    productList: 'TelephonieProdListComponent',
    productForm: 'TelephonieProdCreateComponent',
  },
};
