/*
 * Polls through injected hooks, so the attempt count and pause bound the wait, not a clock.
 */
#include "lib/backend/readiness_probe.h"

namespace korvel {

bool wait_until_ready(const ProbeHooks& hooks) {
  for (int attempt = 0; attempt < kProbeAttempts; ++attempt) {
    if (hooks.try_connect()) return true;
    hooks.sleep(kProbeIntervalMs);
  }
  return false;
}

}  // namespace korvel
