/*
 * Builds the arguments and environment for the PHP server and the initialisation run. Both command
 * lines extend the same PHP prefix, and both processes receive the same environment. Relative
 * names in them count on the child being started in the backend directory.
 */
#include "lib/backend/backend_command.h"

#include <system_error>

#include "lib/log/path_text.h"

namespace korvel {

namespace fs = std::filesystem;

// The storage and cache variables point Laravel's written files into the data area instead of the
// backend directory.
std::map<std::string, std::string> backend_environment(const DataArea& area, const PhpSetup& php) {
  const auto cache_file = [&](const char* name) { return plain_path_text(area.cache / name); };
  std::map<std::string, std::string> env{
      {"PHPRC", plain_path_text(area.root)},
      {"DB_CONNECTION", "sqlite"},
      {"DB_DATABASE", plain_path_text(area.database)},
      {"LARAVEL_STORAGE_PATH", plain_path_text(area.storage)},
      {"APP_PACKAGES_CACHE", cache_file("packages.php")},
      {"APP_SERVICES_CACHE", cache_file("services.php")},
      {"APP_CONFIG_CACHE", cache_file("config.php")},
      {"APP_ROUTES_CACHE", cache_file("routes.php")},
      {"APP_EVENTS_CACHE", cache_file("events.php")},
      {"APP_ENV", "production"},
      {"APP_DEBUG", "false"},
      {"CACHE_DRIVER", "file"},
      {"SESSION_DRIVER", "file"},
  };
  if (!php.path_value.empty()) env["PATH"] = php.path_value;
  return env;
}

// These options must come before any script name, since PHP passes whatever follows the script on
// to it.
std::vector<std::string> php_prefix(const PhpSetup& php) {
  std::vector<std::string> argv{plain_path_text(php.binary), "-c", plain_path_text(php.ini_path)};
  if (php.extension_dir) {
    argv.push_back("-d");
    argv.push_back("extension_dir=" + plain_path_text(*php.extension_dir));
  }
  return argv;
}

std::vector<std::string> server_command(const PhpSetup& php, const fs::path& backend_dir) {
  auto argv = php_prefix(php);
  // This address must match kBackendHost and kBackendPort, which the readiness probe connects to.
  for (const char* arg : {"-S", "127.0.0.1:8001", "-t", "public"}) argv.emplace_back(arg);
  std::error_code ec;
  // The check uses the full path because the host's own working directory may differ from the
  // child's.
  if (fs::exists(backend_dir / "server.php", ec)) argv.emplace_back("server.php");
  return argv;
}

std::vector<std::string> init_command(const PhpSetup& php) {
  auto argv = php_prefix(php);
  // A one-shot process: OPcache would spend its time storing scripts nobody runs again.
  argv.emplace_back("-d");
  argv.emplace_back("opcache.enable_cli=0");
  // From here on the arguments belong to artisan, not to PHP.
  argv.emplace_back("artisan");
  argv.emplace_back("korvel:init-standalone");
  return argv;
}

}  // namespace korvel
