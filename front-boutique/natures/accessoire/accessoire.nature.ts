import { NatureDescriptor } from '../nature-descriptor';

/** Accessories sell through the generic screens. */
export const ACCESSOIRE_NATURE: NatureDescriptor = {
  slug: 'accessoire',
  screens: {
    dashboard: 'DashboardComponent',
    sale: 'VenteCreateComponent',
    productList: 'ProdListComponent',
    productForm: 'ProdCreateComponent',
  },
};
