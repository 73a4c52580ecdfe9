// Application queries the page may make ("plugin:app|version", ...).
#pragma once

#include "app/bridge/desktop_bridge.h"
#include "app/config/app_config.h"

namespace korvel {

void register_app_commands(DesktopBridge& bridge, const AppConfig& config);

}  // namespace korvel
