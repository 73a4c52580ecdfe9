import { NatureDescriptor } from '../nature-descriptor';

export const VETEMENT_NATURE: NatureDescriptor = {
  slug: 'vetement',
  unitLabel: 'Mètres',
  theme: { light: '#ec4899', dark: '#be185d', bgTop: '#fdf2f8', bgBottom: '#fce7f3', shadow: '#9d174d', accent: '#a855f7', sparkle: '#ec4899' },
  screens: {
    dashboard: 'VetementDashboardComponent',
    sale: 'VetementVenteCreateComponent',
    productList: 'VetementProdListComponent',
    productForm: 'VetementProdCreateComponent',
  },
};
