// Command lines as Windows programs split them (the C runtime's and CommandLineToArgvW's rules).
#pragma once

#include <string>
#include <vector>

namespace korvel::platform {

// One argument, quoted only when needed, backslashes doubled only before a quote.
std::wstring quote_argument(const std::wstring& arg);

// The arguments (UTF-8) joined into one command line that splits back into the same list.
std::wstring command_line(const std::vector<std::string>& argv);

}  // namespace korvel::platform
