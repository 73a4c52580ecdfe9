/** A failed request as callers see it: the text already shown to the user and the HTTP status (0 when no reply came). */
export class ApiError extends Error {
  constructor(
    message: string,
    readonly status: number,
    /** The reply body, when the backend answered. */
    readonly body: unknown = null,
  ) {
    super(message);
    this.name = 'ApiError';
  }
}
