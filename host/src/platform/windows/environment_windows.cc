/*
 * Builds the environment block a child process starts with. The host's entries are copied out as
 * whole "NAME=value" strings, each override replaces its namesakes, and the sorted list is
 * flattened into a single buffer. Names are cut out of the entries only to compare them, ordinally
 * and without regard to case, for both replacing and sorting.
 */
#include "platform/windows/environment_windows.h"

#include <windows.h>

#include <algorithm>

#include "platform/windows/text_windows.h"

namespace korvel::platform {

namespace {

// The name of an entry; drive entries start with '=' which belongs to their name.
std::wstring name_of(const std::wstring& entry) { return entry.substr(0, entry.find(L'=', 1)); }

bool same_name(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool name_before(const std::wstring& a, const std::wstring& b) {
  const std::wstring na = name_of(a), nb = name_of(b);
  return CompareStringOrdinal(na.data(), static_cast<int>(na.size()), nb.data(),
                              static_cast<int>(nb.size()), TRUE) == CSTR_LESS_THAN;
}

}  // namespace

std::vector<std::wstring> current_environment() {
  std::vector<std::wstring> entries;
  wchar_t* block = GetEnvironmentStringsW();
  if (!block) return entries;
  // An empty string ends the block; each step skips the entry just copied plus its NUL.
  for (const wchar_t* p = block; *p; p += entries.back().size() + 1) entries.emplace_back(p);
  FreeEnvironmentStringsW(block);
  return entries;
}

std::vector<std::wstring> merged_environment(const std::vector<std::wstring>& inherited,
                                             const std::map<std::string, std::string>& overrides) {
  std::vector<std::wstring> out = inherited;
  for (const auto& [key, value] : overrides) {
    const std::wstring name = widen(key);
    // Erased before the append, so an override "PATH" does not end up beside an inherited
    // "Path=...".
    std::erase_if(out, [&](const std::wstring& entry) { return same_name(name_of(entry), name); });
    out.push_back(name + L"=" + widen(value));
  }
  std::stable_sort(out.begin(), out.end(), name_before);
  return out;
}

std::wstring environment_block(const std::vector<std::wstring>& entries) {
  std::wstring block;
  for (const auto& entry : entries) {
    block += entry;
    block += L'\0';
  }
  block += L'\0';
  // With no entries the loop wrote no NUL, and an empty block still needs two.
  if (entries.empty()) block += L'\0';
  return block;
}

}  // namespace korvel::platform
