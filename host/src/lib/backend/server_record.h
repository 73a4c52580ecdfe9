// The record of the server a data area's host started, so a later start can stop a server left
// behind by a host that died without stopping it, and only that server.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/log/startup_log.h"
#include "platform/system.h"

namespace korvel {

struct ServerRecord {
  long pid = 0;
  std::vector<std::string> command;
};

// <data area>/php_server.pid
std::filesystem::path server_record_path(const std::filesystem::path& data_area);

// Written through a temporary file, so a crash never leaves half a record. False on failure.
bool write_server_record(const std::filesystem::path& file, const ServerRecord& record);

// Nothing when the file is missing or does not hold a record.
std::optional<ServerRecord> read_server_record(const std::filesystem::path& file);

struct LeftoverHooks {
  std::function<std::optional<platform::ProcessInfo>(long pid)> inspect;
  std::function<void(long pid)> end_group;
};

// Stops the recorded server if it still runs: a process with that id counts as ours only when
// it leads its own process group and runs the recorded command line (an id alone may have been
// reused by any program). The record is removed either way. Logs what it did.
void stop_leftover_server(const std::filesystem::path& data_area, const StartupLog& log,
                          const LeftoverHooks& hooks);

}  // namespace korvel
