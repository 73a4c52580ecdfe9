#include "app/host_application.h"

#include <gtk/gtk.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <memory>

#include "app/bridge/app_commands.h"
#include "app/bridge/desktop_bridge.h"
#include "app/logging_service.h"
#include "app/process/process_service.h"
#include "app/update/update_service.h"
#include "app/window/asset_scheme.h"
#include "app/window/main_window.h"
#include "app/window/window_commands.h"
#include "lib/backend/backend_slot.h"
#include "lib/log/path_text.h"
#include "lib/setup/setup_step.h"
#include "platform/signals.h"
#include "platform/system.h"

namespace korvel {

namespace {

struct RunState {
  int exit_code = 0;
  bool restart = false;
};

void request_exit(RunState& state, int code) {
  state.exit_code = code;
  if (gtk_main_level() > 0) gtk_main_quit();
}

}  // namespace

int run_host_application(const AppContext& context, int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(
        stderr,
        "Erreur fatale : la construction de l'application a échoué (affichage indisponible).\n");
    return 1;
  }
  const AppConfig& config = context.config;
  RunState state;
  BackendRegistry registry;

  DesktopBridge bridge(context.main_window_permissions, kAssetOrigin);
  MainWindow window(context, bridge);
  g_signal_connect(window.window(), "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) {
                     if (gtk_main_level() > 0) gtk_main_quit();
                   }),
                   nullptr);
  window.load();

  // Set-up step, once, before the loop handles any other event.
  install_logging_service(config.identifier);
  register_app_commands(bridge, config);
  register_window_commands(bridge, window.window());
  UpdateService updates(update_settings(config), bridge);
  register_process_service(bridge, {.exit = [&state](int code) { request_exit(state, code); },
                                    .restart =
                                        [&state] {
                                          state.restart = true;
                                          request_exit(state, 0);
                                        }});
  InstallLocation where;
  where.executable = platform::executable_path();
  if (where.executable) {
    where.executable = std::filesystem::path(plain_path_text(*where.executable));
    // The resource directory of this installation is the executable's own folder.
    where.resource_dir = std::filesystem::path(plain_path_text(where.executable->parent_path()));
  }
  const StartupLog log(platform::temp_dir());
  if (!run_setup_step(config.identifier, where, log, registry)) {
    std::fprintf(stderr,
                 "Erreur fatale : impossible de créer le fil d'initialisation du backend.\n");
    on_exit_requested(registry);
    return 1;
  }

  platform::on_termination_request([&state] { request_exit(state, 0); });
  gtk_main();

  on_exit_requested(registry);
  if (state.restart && where.executable) {
    spdlog::shutdown();
    platform::restart_self(*where.executable, argv);
  }
  return state.exit_code;
}

}  // namespace korvel
