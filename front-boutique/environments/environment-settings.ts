/** Settings fixed when the interface is built (one file per edition). */
export interface EnvironmentSettings {
  production: boolean;
  /** True: the interface addresses only the local backend started by the desktop host. */
  standalone: boolean;
  /** Base URL of the cloud backend API (ends in "/api"). */
  apiUrl: string;
  /** Every cloud API base URL ever shipped (current first); rewritten to the local backend in standalone builds. */
  cloudApiUrls: string[];
  /** Web address printed at the foot of the 80 mm receipt. */
  productWebsite: string;
}
