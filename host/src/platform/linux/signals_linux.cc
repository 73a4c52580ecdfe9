/*
 * Routes SIGINT, SIGTERM and SIGHUP to one stored handler through GLib main-loop sources, so it
 * runs as ordinary code, outside signal context.
 */
#include <glib-unix.h>

#include <csignal>

#include "platform/signals.h"

namespace korvel::platform {

void on_termination_request(std::function<void()> handler) {
  static std::function<void()> stored;
  stored = std::move(handler);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    g_unix_signal_add(
        sig,
        [](gpointer) -> gboolean {
          if (stored) stored();
          return G_SOURCE_CONTINUE;
        },
        nullptr);
  }
}

}  // namespace korvel::platform
