/*
 * Lists the places where a PHP binary may lie and returns the first that exists. Building the list
 * is pure path work and only find_php looks at the disk, so the order of the list is the whole
 * search policy.
 */
#include "lib/php/php_search.h"

#include <system_error>

#include "lib/log/path_text.h"

namespace korvel {

namespace fs = std::filesystem;

std::vector<fs::path> php_candidates(const std::optional<fs::path>& resource_dir,
                                     const std::vector<fs::path>& bases,
                                     const platform::PhpLayout& layout) {
  const fs::path bin = layout.binary;
  const fs::path bundled = fs::path("php") / layout.bundled_subdir / bin;
  const fs::path plain = fs::path("php") / bin;
  std::vector<fs::path> out;
  if (resource_dir) {
    for (const fs::path& rel :
         {fs::path("resources") / bundled, bundled, fs::path("resources") / plain, plain}) {
      out.push_back(plain_path(*resource_dir / rel));
    }
  }
  for (const auto& base : bases) {
    // Here php directly under the base is tried before the copies under resources; for the
    // resource directory above, the resources copy goes first.
    for (const fs::path& rel :
         {bundled, plain, fs::path("resources") / bundled, fs::path("resources") / plain,
          fs::path("resources") / "resources" / bundled}) {
      out.push_back(plain_path(base / rel));
    }
  }
  for (const auto& fixed : layout.fixed) out.push_back(plain_path(fixed));
  return out;
}

fs::path find_php(const std::optional<fs::path>& resource_dir, const std::vector<fs::path>& bases,
                  const platform::PhpLayout& layout) {
  for (const auto& candidate : php_candidates(resource_dir, bases, layout)) {
    std::error_code ec;
    if (fs::exists(candidate, ec)) return candidate;
  }
  // Returned without an existence check, so it does not tell the caller that PHP is installed.
  return fs::path("php");
}

}  // namespace korvel
