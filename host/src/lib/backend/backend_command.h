// Command lines and environment of the local backend's two child processes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "lib/data/data_area.h"
#include "lib/php/php_ini.h"

namespace korvel {

inline constexpr const char* kBackendHost = "127.0.0.1";
inline constexpr int kBackendPort = 8001;

std::map<std::string, std::string> backend_environment(const DataArea& area, const PhpSetup& php);

// PHP binary, "-c" ini, and "-d extension_dir=..." when the extension directory is present.
std::vector<std::string> php_prefix(const PhpSetup& php);

// The built-in server on 127.0.0.1:8001 serving public/, with server.php as router when present.
std::vector<std::string> server_command(const PhpSetup& php,
                                        const std::filesystem::path& backend_dir);

std::vector<std::string> init_command(const PhpSetup& php);

}  // namespace korvel
