/*
 * Lists the commands the main window may call. DesktopBridge::dispatch compares whole names, so a
 * new command needs its exact name here as well as a handler, or the page gets a refusal.
 */
#include "app/bridge/permissions.h"

namespace korvel {

Permissions main_window_permissions() {
  return Permissions({
      "plugin:app|version",
      "plugin:app|name",
      "plugin:app|identifier",
      "plugin:window|is_maximized",
      "plugin:window|inner_size",
      "plugin:window|minimize",
      "plugin:window|maximize",
      "plugin:window|unmaximize",
      "plugin:window|close",
      "plugin:window|start_dragging",
      "plugin:window|set_title",
      "plugin:updater|check",
      "plugin:updater|download",
      "plugin:updater|install",
      "plugin:updater|download_and_install",
  });
}

}  // namespace korvel
