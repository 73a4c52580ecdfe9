/*
 * Keeps a small JSON file with the pid and command line of a started server, and uses it on a
 * later start to end that server if it is still running. Reading checks the shape of each field
 * before using it, so a damaged file gives no record instead of an exception.
 */
#include "lib/backend/server_record.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace korvel {

namespace fs = std::filesystem;

fs::path server_record_path(const fs::path& data_area) { return data_area / "php_server.pid"; }

bool write_server_record(const fs::path& file, const ServerRecord& record) {
  fs::path partial = file;
  partial += ".partial";
  {
    // The enclosing block ends the stream's life, so the file is closed before it is renamed.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"pid", record.pid}, {"command", record.command}}.dump() << "\n";
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(partial, file, ec);
  return !ec;
}

std::optional<ServerRecord> read_server_record(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off, a parse failure gives a discarded value, which is_object() then
  // rejects.
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object() || !json.contains("pid") || !json["pid"].is_number_integer() ||
      !json.contains("command") || !json["command"].is_array()) {
    return std::nullopt;
  }
  ServerRecord record;
  record.pid = json["pid"].get<long>();
  for (const auto& arg : json["command"]) {
    if (!arg.is_string()) return std::nullopt;
    record.command.push_back(arg.get<std::string>());
  }
  // Zero and negative ids address process groups in POSIX calls, so they must not reach the hooks.
  if (record.pid <= 0 || record.command.empty()) return std::nullopt;
  return record;
}

void stop_leftover_server(const fs::path& data_area, const StartupLog& log,
                          const LeftoverHooks& hooks) {
  const fs::path file = server_record_path(data_area);
  const auto record = read_server_record(file);
  std::error_code ec;
  // Removed before the checks below, so the record goes on every path; the copy in memory is
  // enough from here on.
  fs::remove(file, ec);
  if (!record) return;
  const auto running = hooks.inspect(record->pid);
  if (!running) return;
  const std::string pid = std::to_string(record->pid);
  if (!running->leads_own_group || running->command != record->command) {
    log.write(data_area, "Le PID " + pid +
                             " du dernier serveur PHP appartient maintenant à un autre programme : "
                             "il est laissé tel quel.");
    return;
  }
  log.write(data_area, "Un serveur PHP laissé par un arrêt brutal tourne encore (PID: " + pid +
                           ") : arrêt avant le démarrage du nouveau.");
  hooks.end_group(record->pid);
}

}  // namespace korvel
