/*
 * Chooses between cloud and standalone mode by looking for an entry named artisan in candidate
 * backend directories. Two places under the resource directory are tried first, then each base
 * directory with three sub-paths. The first hit wins, and no hit means cloud mode.
 */
#include "lib/mode/backend_search.h"

#include <system_error>

#include "lib/log/path_text.h"

namespace korvel {

namespace fs = std::filesystem;

namespace {

// The error_code overload keeps an unreadable location from throwing; it counts as absent and the
// search goes on.
bool exists_quietly(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

}  // namespace

std::vector<fs::path> base_directories(const InstallLocation& where) {
  std::vector<fs::path> bases;
  if (where.resource_dir) bases.push_back(*where.resource_dir);
  if (where.executable && where.executable->has_parent_path()) {
    const fs::path dir = where.executable->parent_path();
    bases.push_back(dir);
    bases.push_back(dir / "resources");
    bases.push_back(dir / "resources" / "resources");
  }
  return bases;
}

std::optional<fs::path> find_backend_directory(const std::string& identifier,
                                               const InstallLocation& where) {
  if (identifier == kCloudIdentifier) return std::nullopt;

  if (where.resource_dir) {
    for (const char* relative : {"resources/backend/artisan", "backend/artisan"}) {
      const fs::path artisan = plain_path((*where.resource_dir / relative).make_preferred());
      if (exists_quietly(artisan)) return plain_path(artisan.parent_path());
    }
  }

  // Some combinations name the same place twice, for example resources/backend beside the
  // executable, reached from two bases; the repeat costs only another lookup.
  for (const auto& base : base_directories(where)) {
    for (const fs::path& sub : {fs::path("backend"), fs::path("resources") / "backend",
                                fs::path("resources") / "resources" / "backend"}) {
      const fs::path candidate = plain_path(base / sub);
      if (exists_quietly(candidate / "artisan")) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace korvel
