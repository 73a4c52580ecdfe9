/*
 * Converts between paths and UTF-8 text and removes the Windows extended-length prefix. The path
 * overloads go through utf8_text and then the string versions, so the prefix and quoting rules
 * live in one place; quoting a path also strips its prefix first.
 */
#include "lib/log/path_text.h"

#include <array>
#include <string_view>

namespace korvel {

std::string utf8_text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

std::filesystem::path path_from_utf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string plain_path_text(const std::string& text) {
  struct Rule {
    std::string_view prefix;
    std::string_view replacement;
  };
  // Order matters: each UNC form comes before the shorter prefix it also starts with.
  // \\?\UNC\srv\share becomes \\srv\share; with the shorter rule first it would come out as
  // UNC\srv\share.
  static constexpr std::array<Rule, 4> kRules{{
      {R"(\\?\UNC\)", R"(\\)"},
      {R"(\\?\)", ""},
      {"//?/UNC/", "//"},
      {"//?/", ""},
  }};
  for (const auto& rule : kRules) {
    if (text.starts_with(rule.prefix)) {
      return std::string(rule.replacement) + text.substr(rule.prefix.size());
    }
  }
  return text;
}

std::string plain_path_text(const std::filesystem::path& path) {
  return plain_path_text(utf8_text(path));
}

std::filesystem::path plain_path(const std::filesystem::path& path) {
  return path_from_utf8(plain_path_text(path));
}

std::string quoted_path(const std::string& plain_text) {
  std::string out = "\"";
  for (char c : plain_text) {
    if (c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::string quoted_path(const std::filesystem::path& path) {
  return quoted_path(plain_path_text(path));
}

}  // namespace korvel
