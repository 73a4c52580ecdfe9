import { NatureDescriptor } from '../nature-descriptor';

export const LIBRAIRIE_NATURE: NatureDescriptor = {
  slug: 'librairie',
  theme: { light: '#0ea5e9', dark: '#0369a1', bgTop: '#f0f9ff', bgBottom: '#e0f2fe', shadow: '#075985', accent: '#7f4bfe', sparkle: '#0ea5e9' },
  screens: {
    dashboard: 'LibrairieDashboardComponent',
    sale: 'VenteCreateComponent',
    productList: 'LibrairieProdListComponent',
    productForm: 'LibrairieProdCreateComponent',
  },
};
