/*
 * Computes where the per-user files live and builds that tree on disk. provision_data_area creates
 * the directories first, then classifies the existing database file and from that keeps it, copies
 * the seed or creates an empty file. Filesystem errors go into error codes and do not stop the
 * sequence.
 */
#include "lib/data/data_area.h"

#include <cstdint>
#include <fstream>
#include <system_error>

#include "lib/log/path_text.h"

namespace korvel {

namespace fs = std::filesystem;

fs::path data_area_root(const std::optional<fs::path>& roaming, const fs::path& temp_dir,
                        const std::string& identifier) {
  // The fallback leaves out the identifier, so different identifiers share one directory there.
  const fs::path root = roaming ? *roaming / identifier : temp_dir / "korvel_standalone";
  return plain_path(root);
}

DataArea data_area_layout(const fs::path& root) {
  DataArea area;
  area.root = root;
  area.storage = root / "storage";
  area.cache = root / "cache";
  area.logs = area.storage / "logs";
  area.database = root / "database.sqlite";
  return area;
}

namespace {

enum class FileState { kMissing, kEmpty, kHoldsData, kUnknown };

FileState file_state(const fs::path& file) {
  std::error_code ec;
  const auto status = fs::status(file, ec);
  // Tested before ec, because status() may also set ec for a missing file; in the other order a
  // missing database could be reported as unknown, and none would be created.
  if (status.type() == fs::file_type::not_found) return FileState::kMissing;
  if (ec) return FileState::kUnknown;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return FileState::kUnknown;
  return size > 0 ? FileState::kHoldsData : FileState::kEmpty;
}

// Copies through a temporary file so a failed copy never leaves a truncated database.
bool copy_seed(const fs::path& seed, const fs::path& database) {
  fs::path partial = database;
  partial += ".partial";
  std::error_code ec;
  if (!fs::copy_file(seed, partial, fs::copy_options::overwrite_existing, ec)) {
    fs::remove(partial, ec);
    return false;
  }
  // The rename puts the finished copy in place in one step, replacing an empty database file if
  // there was one.
  fs::rename(partial, database, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    return false;
  }
  return true;
}

}  // namespace

DataArea provision_data_area(const fs::path& root, const fs::path& backend_dir,
                             const StartupLog& log) {
  std::error_code ec;
  fs::create_directories(root, ec);
  log.write(root, "Dossier AppData: " + quoted_path(root));

  const DataArea area = data_area_layout(root);
  for (const fs::path& dir :
       {area.storage / "framework" / "views", area.storage / "framework" / "cache" / "data",
        area.storage / "framework" / "sessions", area.logs, area.storage / "app" / "public",
        area.cache}) {
    fs::create_directories(dir, ec);
  }

  const fs::path seed = backend_dir / "database" / "database.sqlite";
  switch (file_state(area.database)) {
    case FileState::kHoldsData:
      return area;
    // A size that cannot be read may hide real data, so the file is kept and the seed is not
    // copied over it.
    case FileState::kUnknown:
      log.write(root, "Avertissement: taille de la base SQLite illisible, base conservée: " +
                          quoted_path(area.database));
      return area;
    case FileState::kMissing:
    // A zero-length file has nothing to lose, so it is handled like a missing one and the seed may
    // replace it.
    case FileState::kEmpty:
      break;
  }

  if (file_state(seed) == FileState::kHoldsData) {
    if (copy_seed(seed, area.database)) {
      log.write(root, "Base SQLite pré-ensemencée copiée depuis " + quoted_path(seed));
    }
    return area;
  }

  // Append mode creates the file without ever truncating it.
  std::ofstream(area.database, std::ios::binary | std::ios::app);
  log.write(root, "Nouvelle base SQLite initialisée à " + quoted_path(area.database));
  return area;
}

}  // namespace korvel
