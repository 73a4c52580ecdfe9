// Waiting for the local backend to accept connections.
#pragma once

#include <functional>

namespace korvel {

struct ProbeHooks {
  std::function<bool()> try_connect;
  std::function<void(int ms)> sleep;
};

// A short interval: the server usually binds within tens of milliseconds, and a connection
// attempt on loopback costs next to nothing. Three seconds in all.
inline constexpr int kProbeAttempts = 150;
inline constexpr int kProbeIntervalMs = 20;

// True as soon as one attempt connects; false after kProbeAttempts attempts each followed by
// kProbeIntervalMs.
bool wait_until_ready(const ProbeHooks& hooks);

}  // namespace korvel
