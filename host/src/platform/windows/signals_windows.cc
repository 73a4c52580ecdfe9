// Termination requests: Ctrl+C or Ctrl+Break, the console closed, the session ending.
#include <windows.h>

#include "platform/signals.h"

namespace korvel::platform {

namespace {

std::function<void()>& stored_handler() {
  static std::function<void()> handler;
  return handler;
}

// Runs on a thread the system starts. The process is ended once this returns for a closed
// console or an ending session, so the handler runs to completion first.
BOOL WINAPI on_console_event(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      if (stored_handler()) stored_handler()();
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void on_termination_request(std::function<void()> handler) {
  stored_handler() = std::move(handler);
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

}  // namespace korvel::platform
