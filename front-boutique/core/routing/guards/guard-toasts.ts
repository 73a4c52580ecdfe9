import { IndividualConfig } from 'ngx-toastr';

/** Refusals are shown at the top centre, where the user's eyes are after a click. */
export const GUARD_TOAST: Partial<IndividualConfig> = {
  timeOut: 3000,
  progressBar: true,
  progressAnimation: 'increasing',
  positionClass: 'toast-top-center',
};

export const STATUS_TOAST: Partial<IndividualConfig> = { ...GUARD_TOAST, timeOut: 5000 };
