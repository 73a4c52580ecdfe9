// The php.ini the host writes for the local backend, and the PATH its children get.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/system.h"

namespace korvel {

struct PhpSetup {
  std::filesystem::path binary;
  std::string php_dir;                                 // empty for the bare command name
  std::optional<std::filesystem::path> extension_dir;  // set only when present
  std::filesystem::path ini_path;
  std::string path_value;  // empty: the child keeps the inherited PATH
};

// The file text: base settings, extension block when the extension directory is present,
// opcache block.
std::string php_ini_text(const std::filesystem::path& error_log,
                         const std::optional<std::filesystem::path>& extension_dir,
                         const platform::PhpLayout& layout);

// PHP directory first so bundled DLLs and tools are found before anything on the system.
std::string php_path_value(const std::string& php_dir, const std::optional<std::string>& host_path,
                           char separator);

// Writes <data area>/php.ini (errors ignored) and gathers what the command lines need.
PhpSetup prepare_php_ini(const std::filesystem::path& binary,
                         const std::filesystem::path& data_area,
                         const std::filesystem::path& logs_dir, const platform::PhpLayout& layout,
                         const std::optional<std::string>& host_path, char separator);

}  // namespace korvel
