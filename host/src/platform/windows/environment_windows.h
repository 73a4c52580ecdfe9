// Child environments: Windows variable names are case-insensitive ("Path" and "PATH" are one
// variable), and CreateProcessW wants the block sorted without regard to case.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace korvel::platform {

// This process's entries ("NAME=value"), drive entries ("=C:=C:\...") included.
std::vector<std::wstring> current_environment();

// The inherited entries with the overrides (UTF-8) replacing any variable of the same name in
// any case, sorted as Windows expects.
std::vector<std::wstring> merged_environment(const std::vector<std::wstring>& inherited,
                                             const std::map<std::string, std::string>& overrides);

// The entries as one block: each ended by a NUL, the whole ended by another.
std::wstring environment_block(const std::vector<std::wstring>& entries);

}  // namespace korvel::platform
