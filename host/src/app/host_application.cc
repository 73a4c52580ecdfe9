#include "app/host_application.h"

#include <gtk/gtk.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "app/bridge/app_commands.h"
#include "app/bridge/desktop_bridge.h"
#include "app/logging_service.h"
#include "app/process/process_service.h"
#include "app/update/update_service.h"
#include "app/window/asset_scheme.h"
#include "app/window/automation.h"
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
  GtkWidget* window = nullptr;
  int exit_code = 0;
  bool restart = false;
};

// Closing the window the same way the user does lets the webview shut down cleanly, so the
// page's last storage writes are kept; the window's destruction then ends the loop.
void request_exit(RunState& state, int code) {
  state.exit_code = code;
  if (state.window) {
    gtk_widget_destroy(std::exchange(state.window, nullptr));
  } else if (gtk_main_level() > 0) {
    gtk_main_quit();
  }
}

// Detached workers (an update download, the initialisation command) may still be running:
// end the process without running destructors underneath them.
[[noreturn]] void end_process(int code) {
  spdlog::shutdown();
  std::fflush(nullptr);
  std::quick_exit(code);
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
  const bool automation = automation_requested(argc, argv);
  if (automation && !config.automation_build) {
    std::fprintf(stderr, "Erreur : cette version n'accepte pas le mode automatisation (%s).\n",
                 kAutomationFlag);
    return 2;
  }
  RunState state;
  BackendRegistry registry;
  // Delivered on the loop, so once the window exists; a request during the set-up then stops
  // the server the set-up started.
  platform::on_termination_request([&state] { request_exit(state, 0); });
  install_logging_service(config.identifier);

  // Set-up step first, once: the local server and its initialisation start while the engine
  // builds the window, and a second instance ends before showing one.
  InstallLocation where;
  where.executable = platform::executable_path();
  if (where.executable) {
    where.executable = std::filesystem::path(plain_path_text(*where.executable));
    // The resource directory of this installation is the executable's own folder.
    where.resource_dir = std::filesystem::path(plain_path_text(where.executable->parent_path()));
  }
  const StartupLog log(platform::temp_dir());
  const SetupResult setup = run_setup_step(config.identifier, where, log, registry);
  if (setup.outcome == SetupOutcome::kAlreadyRunning) end_process(0);
  if (setup.outcome == SetupOutcome::kThreadFailed) {
    std::fprintf(stderr,
                 "Erreur fatale : impossible de créer le fil d'initialisation du backend.\n");
    on_exit_requested(registry);
    end_process(1);
  }

  DesktopBridge bridge(context.main_window_permissions, kAssetOrigin);
  MainWindow window(context, bridge, automation);
  state.window = GTK_WIDGET(window.window());
  g_signal_connect(state.window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     static_cast<RunState*>(data)->window = nullptr;
                     if (gtk_main_level() > 0) gtk_main_quit();
                   }),
                   &state);
  window.load();

  register_app_commands(bridge, config);
  register_window_commands(bridge, window.window());
  UpdateService updates(update_settings(config), bridge);
  register_process_service(bridge, {.exit = [&state](int code) { request_exit(state, code); },
                                    .restart =
                                        [&state] {
                                          state.restart = true;
                                          request_exit(state, 0);
                                        }});

  gtk_main();

  on_exit_requested(registry);
  if (state.restart && where.executable) {
    spdlog::shutdown();
    platform::restart_self(*where.executable, argv);
  }
  end_process(state.exit_code);
}

}  // namespace korvel
