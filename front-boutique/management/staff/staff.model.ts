import { PermissionMap } from '../../core/auth/roles';

/** A staff account as the backend lists it (never with its password). */
export interface StaffUser {
  id: number;
  name: string;
  email: string;
  role: string;
  is_active: boolean;
  boutique_id: number | null;
  boutique?: { id: number; nom: string } | null;
  permissions?: PermissionMap | null;
}

/** Body of /register and PUT /user/{id}; the password only when one is typed, the flags only from the owner. */
export interface StaffAccountRequest {
  name: string;
  email: string;
  role: string;
  boutique_id: number;
  password?: string;
  permissions?: PermissionMap;
}

export interface Profile {
  id: number;
  name: string;
  email: string;
  role?: string;
}
