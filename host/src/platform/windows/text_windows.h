// UTF-8 (the seam's text) to and from UTF-16 (the Windows API's), and the system's error texts.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace korvel::platform {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// The system's message for an error code, then " (os error N)".
std::string error_text(DWORD code);

}  // namespace korvel::platform
