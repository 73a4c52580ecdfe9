// Files the page downloads land in the user's download folder under their suggested name.
#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <string>

namespace korvel {

// A bare file name from the suggestion (no folders, no hidden or empty names).
std::string safe_download_name(const std::string& suggested);

// dir/name, or dir/"name (2).ext" and so on when the name is taken.
std::filesystem::path unique_destination(const std::filesystem::path& dir, const std::string& name);

void handle_downloads(WebKitWebContext* context);

}  // namespace korvel
