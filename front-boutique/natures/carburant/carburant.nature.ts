import { NatureDescriptor } from '../nature-descriptor';

export const CARBURANT_NATURE: NatureDescriptor = {
  slug: 'carburant',
  unitLabel: 'Litres',
  theme: { light: '#f97316', dark: '#c2410c', bgTop: '#fff7ed', bgBottom: '#ffedd5', shadow: '#9a3412', accent: '#ef4444', sparkle: '#f97316' },
  screens: {
    dashboard: 'CarburantDashboardComponent',
    sale: 'CarburantVenteCreateComponent',
    productList: 'CarburantProdListComponent',
    productForm: 'CarburantProdCreateComponent',
    extra: [['gestion-pompes', 'GestionPompesComponent']],
  },
  menu: [{ label: 'Gestion des pompes', icon: 'bi-fuel-pump', path: 'gestion-pompes' }],
};
