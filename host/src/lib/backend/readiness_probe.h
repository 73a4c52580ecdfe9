// Waiting for the local backend to accept connections.
#pragma once

#include <functional>

namespace korvel {

struct ProbeHooks {
  std::function<bool()> try_connect;
  std::function<void(int ms)> sleep;
};

inline constexpr int kProbeAttempts = 30;
inline constexpr int kProbeIntervalMs = 100;

// True as soon as one attempt connects; false after 30 attempts each followed by 100 ms.
bool wait_until_ready(const ProbeHooks& hooks);

}  // namespace korvel
