/*
 * Builds the php.ini text and the PATH value, then gathers them with the paths in a PhpSetup.
 * prepare_php_ini works from the binary's location: its parent is the PHP directory, and an ext
 * directory inside that becomes the extension directory. A bare command name has no parent, so it
 * gets neither extension lines nor a PATH entry of its own.
 */
#include "lib/php/php_ini.h"

#include <fstream>
#include <system_error>

#include "lib/log/path_text.h"

namespace korvel {

namespace fs = std::filesystem;

std::string php_ini_text(const fs::path& error_log, const std::optional<fs::path>& extension_dir,
                         const platform::PhpLayout& layout) {
  std::string ini =
      "; Configuration PHP autonome Korvel\n"
      "[PHP]\n"
      "memory_limit = 512M\n"
      "max_execution_time = 0\n"
      "upload_max_filesize = 50M\n"
      "post_max_size = 50M\n"
      "display_errors = Off\n"
      "log_errors = On\n";
  // Quoted because a path may hold spaces or characters that have a meaning in ini syntax.
  ini += "error_log = \"" + plain_path_text(error_log) + "\"\n";
  if (extension_dir) {
    ini += "extension_dir = \"" + plain_path_text(*extension_dir) + "\"\n";
    for (const char* ext :
         {"curl", "fileinfo", "mbstring", "openssl", "pdo_sqlite", "sqlite3", "zip"}) {
      ini += std::string("extension = ") + ext + "\n";
    }
    std::error_code ec;
    // The line is written only when one of the two library files exists, since PHP would otherwise
    // report a failed load at start-up.
    if (fs::exists(*extension_dir / layout.opcache_primary, ec) ||
        fs::exists(*extension_dir / layout.opcache_fallback, ec)) {
      ini += "zend_extension = opcache\n";
    }
  }
  // With validate_timestamps at 0, opcache does not recheck cached scripts, so a changed PHP file
  // takes effect only once the server restarts.
  ini +=
      "[opcache]\n"
      "opcache.enable = 1\n"
      "opcache.enable_cli = 1\n"
      "opcache.memory_consumption = 128\n"
      "opcache.interned_strings_buffer = 16\n"
      "opcache.max_accelerated_files = 20000\n"
      "opcache.validate_timestamps = 0\n"
      "realpath_cache_size = 4096K\n"
      "realpath_cache_ttl = 600\n";
  return ini;
}

std::string php_path_value(const std::string& php_dir, const std::optional<std::string>& host_path,
                           char separator) {
  // An empty entry would put the working directory on the search path.
  if (php_dir.empty()) return host_path.value_or("");
  if (!host_path) return php_dir;
  // With ';' as separator, C:\php and C:\bin give C:\php;C:\bin.
  return php_dir + separator + *host_path;
}

PhpSetup prepare_php_ini(const fs::path& binary, const fs::path& data_area,
                         const fs::path& logs_dir, const platform::PhpLayout& layout,
                         const std::optional<std::string>& host_path, char separator) {
  PhpSetup setup;
  setup.binary = binary;
  setup.php_dir = binary.has_parent_path() ? plain_path_text(binary.parent_path()) : std::string();
  if (!setup.php_dir.empty()) {
    const fs::path ext = plain_path(path_from_utf8(setup.php_dir) / "ext");
    std::error_code ec;
    if (fs::is_directory(ext, ec)) setup.extension_dir = ext;
  }
  setup.ini_path = plain_path(data_area / "php.ini");
  const std::string text = php_ini_text(logs_dir / "php_error.log", setup.extension_dir, layout);
  // Truncated and rewritten on each call, so manual edits to this php.ini do not last.
  std::ofstream(setup.ini_path, std::ios::binary | std::ios::trunc) << text;
  setup.path_value = php_path_value(setup.php_dir, host_path, separator);
  return setup;
}

}  // namespace korvel
