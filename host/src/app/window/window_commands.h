// Window commands the interface's own title bar uses ("plugin:window|minimize", ...).
#pragma once

#include <gtk/gtk.h>

#include "app/bridge/desktop_bridge.h"

namespace korvel {

void register_window_commands(DesktopBridge& bridge, GtkWindow* window);

}  // namespace korvel
