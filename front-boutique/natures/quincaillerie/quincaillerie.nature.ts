import { NatureDescriptor } from '../nature-descriptor';

/** Hardware sells through the generic screens, with the product sheet as its own page. */
export const QUINCAILLERIE_NATURE: NatureDescriptor = {
  slug: 'quincaillerie',
  theme: { light: '#f59e0b', dark: '#d97706', bgTop: '#fffbeb', bgBottom: '#fef3c7', shadow: '#b45309', accent: '#f97316', sparkle: '#f59e0b' },
  screens: {
    dashboard: 'DashboardComponent',
    sale: 'VenteCreateComponent',
    productList: 'ProdListComponent',
    productForm: 'ProdCreateComponent',
    extraProduct: [['detail/:desc', 'ProdDetailComponent']],
  },
};
