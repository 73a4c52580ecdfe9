/*
 * Exposes exit and restart as bridge commands. Both answer before acting, because the page may be
 * gone once the control callback has run.
 */
#include "app/process/process_service.h"

namespace korvel {

void register_process_service(DesktopBridge& bridge, ProcessControl control) {
  bridge.add_command("plugin:process|exit", [control](const Json& args, DesktopBridge::Reply r) {
    r.ok(nullptr);
    // A missing or non-integer code, such as "3", counts as 0.
    control.exit(args.contains("code") && args["code"].is_number_integer() ? args["code"].get<int>()
                                                                           : 0);
  });
  bridge.add_command("plugin:process|restart", [control](const Json&, DesktopBridge::Reply r) {
    r.ok(nullptr);
    control.restart();
  });
}

}  // namespace korvel
