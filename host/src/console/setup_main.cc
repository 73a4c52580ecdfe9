// korvel-vezav-setup: the standalone edition's whole set-up step without a window (start-up
// log, mode, data area, PHP, php.ini, server, readiness wait, initialisation command). The
// server runs until Enter, end of input, Ctrl+C, a closed console or the end of the session;
// it also ends with this process however it ends.
#include <spdlog/spdlog.h>
#include <windows.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "lib/backend/backend_slot.h"
#include "lib/setup/setup_step.h"
#include "platform/signals.h"
#include "platform/system.h"

namespace {

constexpr const char* kIdentifier = "com.korvel.standalone";

}  // namespace

int main() {
  using namespace korvel;
  SetConsoleOutputCP(CP_UTF8);  // messages are UTF-8
  spdlog::set_level(spdlog::level::info);

  InstallLocation where;
  where.executable = platform::executable_path();
  if (where.executable) where.resource_dir = where.executable->parent_path();
  const StartupLog log(platform::temp_dir());
  static BackendRegistry registry;

  const SetupResult setup = run_setup_step(kIdentifier, where, log, registry);
  if (setup.outcome == SetupOutcome::kAlreadyRunning) return 1;
  if (setup.outcome == SetupOutcome::kThreadFailed) {
    std::cerr << "Erreur fatale : impossible de créer le fil d'initialisation.\n";
    return 2;
  }

  platform::on_termination_request([] {
    on_exit_requested(registry);
    std::_Exit(0);
  });
  std::cout << "Mise en place terminée. Appuyez sur Entrée pour quitter (le serveur local "
               "s'arrête alors)."
            << std::endl;
  std::string line;
  std::getline(std::cin, line);
  on_exit_requested(registry);
  // The initialisation worker may still be logging: end without tearing objects down under it.
  std::_Exit(0);
}
