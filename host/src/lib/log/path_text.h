// Path text as the host logs it and hands it to child processes.
#pragma once

#include <filesystem>
#include <string>

namespace korvel {

// The one conversion between paths and text: text is UTF-8 on every system (a Windows path is
// UTF-16, and its narrow form would follow the ANSI code page).
std::string utf8_text(const std::filesystem::path& path);
std::filesystem::path path_from_utf8(const std::string& text);

// Strips the extended-length prefix that canonical Windows paths carry.
std::string plain_path_text(const std::string& text);
std::string plain_path_text(const std::filesystem::path& path);
// The same, kept as a path.
std::filesystem::path plain_path(const std::filesystem::path& path);

// The form used inside log messages: between double quotes, backslashes doubled.
std::string quoted_path(const std::string& plain_text);
std::string quoted_path(const std::filesystem::path& path);

}  // namespace korvel
