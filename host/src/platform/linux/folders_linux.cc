// XDG folders, environment and the executable's own path.
#include <glib.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/system.h"

namespace korvel::platform {

namespace {

// XDG variables count only when they hold an absolute path.
std::optional<fs::path> xdg_dir(const char* variable, const char* home_relative) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return fs::path(value);
  // Reached when the variable is unset, empty or relative. HOME must be absolute too; otherwise
  // there is no folder, and callers have to handle that.
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') return std::nullopt;
  return fs::path(home) / home_relative;
}

}  // namespace

std::optional<fs::path> executable_path() {
  char buffer[PATH_MAX];
  // readlink writes no terminating null, so the path is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::nullopt;
  return fs::path(std::string(buffer, static_cast<std::size_t>(n)));
}

fs::path temp_dir() {
  // Unlike the XDG variables, a relative TMPDIR is accepted; only an empty one is passed over.
  if (const char* value = std::getenv("TMPDIR"); value && value[0] != '\0') return fs::path(value);
  return fs::path("/tmp");
}

std::optional<fs::path> roaming_data_dir() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }

std::optional<fs::path> local_state_dir() { return xdg_dir("XDG_STATE_HOME", ".local/state"); }

fs::path download_dir() {
  // GLib returns null when no download folder is configured. The string belongs to GLib, hence the
  // copy into a path.
  if (const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) return fs::path(dir);
  return fs::path(g_get_home_dir()) / "Downloads";
}

// A variable that is set but empty gives an empty string; only an unset one gives nothing.
std::optional<std::string> env_var(const std::string& name) {
  if (const char* value = std::getenv(name.c_str())) return std::string(value);
  return std::nullopt;
}

char path_list_separator() { return ':'; }

const PhpLayout& php_layout() {
  // Built once, on the first call, so the returned reference stays valid for callers that keep it.
  static const PhpLayout layout{
      .binary = "php",
      .bundled_subdir = "linux",
      .fixed = {"/usr/local/bin/php", "/usr/bin/php"},
      .opcache_primary = "php_opcache.dll",
      .opcache_fallback = "opcache.so",
  };
  return layout;
}

}  // namespace korvel::platform
