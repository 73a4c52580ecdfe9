// The per-user data area of the standalone edition: storage tree and SQLite database.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "lib/log/startup_log.h"

namespace korvel {

struct DataArea {
  std::filesystem::path root;
  std::filesystem::path storage;
  std::filesystem::path cache;
  std::filesystem::path logs;  // storage/logs
  std::filesystem::path database;
};

// <roaming>/<identifier>, or <temp>/korvel_standalone when the roaming folder is unknown.
std::filesystem::path data_area_root(const std::optional<std::filesystem::path>& roaming,
                                     const std::filesystem::path& temp_dir,
                                     const std::string& identifier);

DataArea data_area_layout(const std::filesystem::path& root);

// Creates the area and its storage tree, then makes sure a database file exists, preferring
// the backend's seed. Never fails; never truncates or replaces a database that may hold data.
DataArea provision_data_area(const std::filesystem::path& root,
                             const std::filesystem::path& backend_dir, const StartupLog& log);

}  // namespace korvel
