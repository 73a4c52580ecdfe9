// Known folders, environment and the executable's own path.
#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/system.h"
#include "platform/windows/text_windows.h"

namespace korvel::platform {

namespace {

std::optional<fs::path> known_folder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::optional<fs::path> out;
  // An empty path counts as no folder, like a failed call.
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)) && path && path[0]) {
    out = fs::path(path);
  }
  // Reached on failure too: the buffer is the caller's to free either way, and freeing null does
  // nothing.
  CoTaskMemFree(path);
  return out;
}

}  // namespace

std::optional<fs::path> executable_path() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return std::nullopt;
    // A path that fits returns its length without the NUL, so n is below the buffer size. A
    // truncated one returns the full size, and the loop retries with 520 characters after 260,
    // then 1040.
    if (n < buffer.size()) return fs::path(buffer.substr(0, n));
    buffer.resize(buffer.size() * 2);  // extended-length install folders
  }
}

fs::path temp_dir() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD n = GetTempPathW(MAX_PATH + 1, buffer);
  // When the buffer is too small, n is the size needed and the buffer holds no usable path.
  if (n == 0 || n > MAX_PATH) return fs::path(L"C:\\Windows\\Temp");
  return fs::path(std::wstring(buffer, n));
}

std::optional<fs::path> roaming_data_dir() { return known_folder(FOLDERID_RoamingAppData); }

std::optional<fs::path> local_state_dir() { return known_folder(FOLDERID_LocalAppData); }

fs::path download_dir() {
  // Callers get a usable folder even when the system reports no download folder.
  if (auto dir = known_folder(FOLDERID_Downloads)) return *dir;
  return temp_dir();
}

std::optional<std::string> env_var(const std::string& name) {
  const std::wstring wide = widen(name);
  const DWORD n = GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
  if (n == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  // This n counts the closing NUL but the second call's result does not: for "abc" n is 4 and
  // written is 3, so the resize drops the NUL.
  std::wstring value(n, L'\0');
  const DWORD written = GetEnvironmentVariableW(wide.c_str(), value.data(), n);
  value.resize(written);
  return narrow(value);
}

char path_list_separator() { return ';'; }

const PhpLayout& php_layout() {
  static const PhpLayout layout{
      .binary = "php.exe",
      .bundled_subdir = "windows",
      .fixed = {L"C:\\php\\php.exe", L"C:\\tools\\php\\php.exe",
                L"C:\\laragon\\bin\\php\\current\\php.exe"},
      .opcache_primary = "php_opcache.dll",
      .opcache_fallback = "opcache.so",
  };
  return layout;
}

}  // namespace korvel::platform
