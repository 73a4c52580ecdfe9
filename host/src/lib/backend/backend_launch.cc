#include "lib/backend/backend_launch.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>

#include "lib/backend/backend_command.h"
#include "lib/backend/readiness_probe.h"
#include "lib/backend/server_record.h"

namespace korvel {

namespace fs = std::filesystem;

std::string valid_utf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = p[i];
    std::size_t len = c < 0x80           ? 1
                      : (c >> 5) == 0x6  ? 2
                      : (c >> 4) == 0xE  ? 3
                      : (c >> 3) == 0x1E ? 4
                                         : 0;
    bool ok = len > 0 && i + len <= n;
    for (std::size_t k = 1; ok && k < len; ++k) ok = (p[i + k] & 0xC0) == 0x80;
    if (ok && len == 2) ok = c >= 0xC2;
    if (ok && len == 3) {
      const unsigned cp = ((c & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6);
      ok = cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF);
    }
    if (ok && len == 4) {
      const unsigned cp = ((c & 0x07u) << 18) | ((p[i + 1] & 0x3Fu) << 12);
      ok = cp >= 0x10000 && cp <= 0x10FFFF;
    }
    if (ok) {
      out.append(bytes, i, len);
      i += len;
    } else {
      out += "\xEF\xBF\xBD";  // U+FFFD
      ++i;
    }
  }
  return out;
}

bool is_blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

namespace {

void log_server_errors(const DataArea& area, const StartupLog& log) {
  std::ifstream in(area.logs / "php_server_err.log", std::ios::binary);
  if (!in) return;
  std::ostringstream content;
  content << in.rdbuf();
  if (!is_blank(content.str())) log.write(area.root, "Erreurs serveur PHP:\n" + content.str());
}

void report_initialisation(const platform::CapturedRun& run, const fs::path& data_area,
                           const StartupLog& log) {
  if (!run.launched) {
    log.write(data_area, "Erreur lors du lancement de artisan: " + run.error);
    return;
  }
  log.write(data_area, "Statut korvel:init-standalone: " + run.status_text);
  const std::string out = valid_utf8(run.out);
  const std::string err = valid_utf8(run.err);
  if (!is_blank(out)) log.write(data_area, "init stdout:\n" + out);
  if (!is_blank(err)) log.write(data_area, "init stderr:\n" + err);
}

// Launches the server and registers it at once, so the exit handler can stop it from then on;
// the slot stays empty when it could not be started. Runs on the calling thread, which the
// server's life is tied to on some systems.
bool launch_server(const DataArea& area, const platform::LaunchSpec& server, const StartupLog& log,
                   BackendRegistry& registry) {
  // With the instance lock held, a recorded server still running was left by a host that died.
  stop_leftover_server(
      area.root, log,
      {.inspect = platform::inspect_process, .end_group = platform::end_process_group});
  // Our server could not bind the port, and the probe would then be answered by the other one.
  if (platform::tcp_connect(kBackendHost, kBackendPort)) {
    log.write(area.root,
              "ERREUR: 127.0.0.1:8001 est déjà occupé par un autre programme : le serveur PHP "
              "ne peut pas démarrer. Fermez l'autre programme puis relancez Korvel Vezav.");
    registry.register_slot(nullptr);
    return false;
  }
  platform::LaunchResult launched = platform::launch(server);
  if (!launched.child) {
    log.write(area.root, "ERREUR: Impossible de lancer le serveur PHP: " + launched.error);
    registry.register_slot(nullptr);
    return false;
  }
  const long pid = launched.child->pid();
  log.write(area.root, "Serveur PHP démarré sur 127.0.0.1:8001 (PID: " + std::to_string(pid) + ")");
  const fs::path record = server_record_path(area.root);
  write_server_record(record, {.pid = pid, .command = server.argv});
  registry.register_slot(std::move(launched.child), record);
  return true;
}

// Waits for the launched server; a server that ended meanwhile leaves the slot.
void wait_for_server(const DataArea& area, const StartupLog& log, BackendSlot& slot) {
  const bool ready = wait_until_ready(
      {.try_connect = [] { return platform::tcp_connect(kBackendHost, kBackendPort); },
       .sleep = platform::sleep_ms});
  if (!ready) {
    log.write(area.root,
              "Avertissement: Le serveur PHP ne répond pas encore sur 127.0.0.1:8001 après 3s.");
  }
  // Whatever answered the probe, the server must be our own child, still running.
  if (const auto status = slot.ended()) {
    log.write(area.root, "ERREUR: Le serveur PHP s'est arrêté au démarrage (" + *status + ").");
    std::error_code ec;
    fs::remove(slot.record(), ec);
    log_server_errors(area, log);
    return;
  }
  if (ready) {
    log.write(area.root, "Serveur PHP écoute avec succès sur 127.0.0.1:8001.");
  } else {
    log_server_errors(area, log);
  }
}

}  // namespace

bool start_local_backend(const DataArea& area, const PhpSetup& php, const fs::path& backend_dir,
                         const StartupLog& log, BackendRegistry& registry) {
  const auto env = backend_environment(area, php);

  platform::LaunchSpec server;
  server.argv = server_command(php, backend_dir);
  server.working_dir = backend_dir;
  server.env_overrides = env;
  server.stdout_file = area.logs / "php_server_out.log";
  server.stderr_file = area.logs / "php_server_err.log";
  server.own_process_group = true;
  server.ends_with_host = true;
  const bool launched = launch_server(area, server, log, registry);

  platform::LaunchSpec init;
  init.argv = init_command(php);
  init.working_dir = backend_dir;
  init.env_overrides = env;
  // The window loads the interface meanwhile. The initialisation needs no server, so it runs
  // during the wait for it, and reports once that wait is over so the log reads in order.
  auto probed = std::make_shared<std::promise<void>>();
  std::shared_future<void> probe_over = probed->get_future().share();
  const bool waiting =
      platform::start_detached([area, log, probed, slot = launched ? registry.slot() : nullptr] {
        if (slot) wait_for_server(area, log, *slot);
        probed->set_value();
      });
  return waiting && platform::start_detached([init, root = area.root, log, probe_over] {
           const platform::CapturedRun run = platform::run_captured(init);
           probe_over.wait();
           report_initialisation(run, root, log);
         });
}

}  // namespace korvel
