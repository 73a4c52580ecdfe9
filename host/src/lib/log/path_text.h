// Path text as the host logs it and hands it to child processes.
#pragma once

#include <filesystem>
#include <string>

namespace korvel {

// Strips the extended-length prefix that canonical Windows paths carry.
std::string plain_path_text(const std::string& text);
std::string plain_path_text(const std::filesystem::path& path);

// The form used inside log messages: between double quotes, backslashes doubled.
std::string quoted_path(const std::string& plain_text);
std::string quoted_path(const std::filesystem::path& path);

}  // namespace korvel
