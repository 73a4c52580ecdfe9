// Process control (exit, restart). Registered for the host; no window is granted it.
#pragma once

#include <functional>

#include "app/bridge/desktop_bridge.h"

namespace korvel {

struct ProcessControl {
  std::function<void(int code)> exit;
  std::function<void()> restart;
};

void register_process_service(DesktopBridge& bridge, ProcessControl control);

}  // namespace korvel
