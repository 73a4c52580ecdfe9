// The host's logging service: level Info, target app_lib, a size-capped file and stdout.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace korvel {

inline constexpr std::size_t kLogFileMaxBytes = 40000;

// <local state>/<identifier>/logs/korvel-vezav.log; the previous file is kept as .1.log when
// the limit is reached. Never throws: without a writable file, stdout alone is used.
std::optional<std::filesystem::path> install_logging_service(const std::string& identifier);

}  // namespace korvel
