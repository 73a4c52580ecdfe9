/*
 * Registers three read-only queries that answer with a string from the configuration and ignore
 * their arguments. The handlers hold a reference, so config must outlive the bridge.
 */
#include "app/bridge/app_commands.h"

namespace korvel {

void register_app_commands(DesktopBridge& bridge, const AppConfig& config) {
  bridge.add_command("plugin:app|version",
                     [&config](const Json&, DesktopBridge::Reply r) { r.ok(config.version); });
  bridge.add_command("plugin:app|name",
                     [&config](const Json&, DesktopBridge::Reply r) { r.ok(config.product_name); });
  bridge.add_command("plugin:app|identifier",
                     [&config](const Json&, DesktopBridge::Reply r) { r.ok(config.identifier); });
}

}  // namespace korvel
