import { environment } from '../../environments/environment';
import { resolveApiUrl } from './api-url';

const API = resolveApiUrl(environment);

/** Every backend endpoint the interface calls, built on the base URL of this build. */
export class EndpointCatalogue {
  static readonly API_URL = API;
  static readonly PRODUITS = `${API}/produits`;
  static readonly CATEGORIES = `${API}/categories`;
  static readonly VENTES = `${API}/ventes`;
  static readonly TOPVENTE = `${API}/topvente`;
  static readonly VENTERECENTE = `${API}/recentvente`;
  static readonly REAPPROVISIONNEMENT = `${API}/reappro`;
  static readonly VENTEHISTORIQUE = `${API}/historique`;
  static readonly VENTESPARMOIS = `${API}/ventesparmois`;
  static readonly VENTESPARANNEE = `${API}/ventesparannee`;
  static readonly VENTESPARJOUR = `${API}/ventesparjour`;
  static readonly VENTESPARCATEGORIE = `${API}/ventesparcategorie`;
  static readonly VENTESPARPRODUIT = `${API}/ventesparproduit`;
  static readonly VENTESPARCLIENT = `${API}/ventesparclient`;
  static readonly CHIFFREDAFFAIRE = `${API}/chiffre`;
  static readonly CHIFFRE = `${API}/chiffre`;
  static readonly ANNULEVENTE = `${API}/annulevente`;
  static readonly RETOURVENTE = `${API}/retourvente`;
  static readonly ANNEEVENTE = `${API}/anneeVente`;
  static readonly INVENTAIRE = `${API}/inventaires`;
  static readonly LOGIN = `${API}/login`;
  static readonly REGISTER = `${API}/register`;
  static readonly USER = `${API}/user`;
  static readonly LOGOUT = `${API}/logout`;
  static readonly FACTURE = `${API}/facture`;
  static readonly CLIENT = `${API}/clients`;
  static readonly CLIENT_AGING = `${API}/clients/aging-balance`;
  static readonly FACTURATION = `${API}/facturations`;
  static readonly FACTURATIONDATE = `${API}/facturations`;
  static readonly CLIENTFIDELE = `${API}/clientsfidele`;
  static readonly CLIENTCOUNT = `${API}/clientcount`;
  static readonly SUMMARY = `${API}/summary`;
  static readonly PROFIL = `${API}/profil`;
  static readonly BOUTIQUES = `${API}/boutiques`;
  static readonly BOUTIQUES_STORE_WITH_MANAGER = `${API}/boutiques/store-with-manager`;
  static readonly PRODUITS_TRASHED = `${API}/produits/trashed`;
  static readonly PRODUITS_RESTORE = `${API}/produits/restore`;
  static readonly CREDITS = `${API}/credits`;
  static readonly CREDIT_PAYMENTS = `${API}/credits/payments`;
  static readonly CREDIT_DEBTORS = `${API}/credits/debtors`;
  static readonly CREDIT_STATEMENT = `${API}/credits/statement`;
  static readonly PROFORMAS = `${API}/proformas`;
  static readonly PROFORMA_CONVERT = `${API}/proformas`;
  static readonly TRANSFERTS = `${API}/transferts`;
  static readonly TRANSFERT_BOUTIQUES = `${API}/transferts/boutiques`;
  static readonly STOCKS_VALUATION = `${API}/stocks/valuation`;
  static readonly STOCKS_ADJUSTMENT = `${API}/stocks/adjustment`;
  static readonly CHECK_USER_STATUS = `${API}/user/check-status`;
  static readonly CHECK_BOUTIQUE_STATUS = `${API}/boutique/check-status`;
  static readonly EXPENSES = `${API}/expenses`;
  static readonly EXPENSES_DASHBOARD = `${API}/expenses/dashboard`;
  static readonly CAISSE_STATUS = `${API}/caisse/session-status`;
  static readonly CAISSE_CLOTURER = `${API}/caisse/cloturer`;
  static readonly CAISSE_TICKET_Z = `${API}/caisse/ticket-z`;
  static readonly RAPPORTS = `${API}/rapports`;
  static readonly COMPTABILITE = `${API}/comptabilite`;
  static readonly PDF_GENERATE = `${API}/pdf/generate`;
  static readonly PDF_PREVIEW = `${API}/pdf/preview`;
  static readonly NATURES = `${API}/natures`;
  static readonly BACKUP_STATS = `${API}/backup/stats`;
  static readonly BACKUP_DOWNLOAD = `${API}/backup/download`;
  static readonly GLOBAL_SEARCH = `${API}/global-search`;
  static readonly PRODUITS_STOCK_INTER_FILIALES = `${API}/produits/stock-inter-filiales/recherche`;

  static PRODUITS_DISPONIBILITES_FILIALES(produitId: number | string): string {
    return `${API}/produits/${produitId}/disponibilites-filiales`;
  }
}
