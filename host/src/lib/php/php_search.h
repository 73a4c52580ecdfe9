// Finding the PHP command-line binary the local backend runs on.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/system.h"

namespace korvel {

// Every candidate file in search order (bundled beside the install first, then the
// well-known locations). The bare command name is not part of the list.
std::vector<std::filesystem::path> php_candidates(
    const std::optional<std::filesystem::path>& resource_dir,
    const std::vector<std::filesystem::path>& bases, const platform::PhpLayout& layout);

// The first candidate that exists, or the bare command name "php".
std::filesystem::path find_php(const std::optional<std::filesystem::path>& resource_dir,
                               const std::vector<std::filesystem::path>& bases,
                               const platform::PhpLayout& layout);

}  // namespace korvel
