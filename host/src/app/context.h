// Everything the application is built from: configuration, assets, permissions.
#pragma once

#include <optional>
#include <string>

#include "app/bridge/permissions.h"
#include "app/config/app_config.h"
#include "lib/assets/asset_table.h"

namespace korvel {

struct AppContext {
  const AppConfig& config;
  AssetTable assets;
  Permissions main_window_permissions;
};

// Built on a thread with an 8 MiB stack; nothing when that thread or the construction fails.
std::optional<AppContext> build_context_on_large_stack(std::string& error);

}  // namespace korvel
