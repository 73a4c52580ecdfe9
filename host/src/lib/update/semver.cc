/*
 * Parses version strings and orders them for update checks. The parser peels the text from the
 * outside: a leading v, the build metadata, the pre-release, and last the three core numbers.
 * Comparison takes the core numbers first and looks at pre-release identifiers only on a tie. It
 * relies on the parser having refused leading zeros in numeric identifiers.
 */
#include "lib/update/semver.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace korvel {

namespace {

bool all_digits(const std::string& s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "0" passes but "01" does not, and a value too large for the type gives nothing instead of
// wrapping.
std::optional<unsigned long long> number(const std::string& s) {
  if (!all_digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  unsigned long long value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

// Empty parts are kept, so "1..2" gives three parts and the callers can refuse the empty one.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t pos; (pos = s.find(sep, start)) != std::string::npos; start = pos + 1) {
    parts.push_back(s.substr(start, pos - start));
  }
  parts.push_back(s.substr(start));
  return parts;
}

bool valid_identifier(const std::string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '-';
  });
}

}  // namespace

std::optional<SemVer> parse_semver(const std::string& text) {
  std::string s = text;
  if (!s.empty() && (s[0] == 'v' || s[0] == 'V')) s.erase(0, 1);
  // Build metadata goes first because it may hold a dash: in "1.2.3+a-b" the dash must not start a
  // pre-release.
  if (const auto plus = s.find('+'); plus != std::string::npos) {
    for (const auto& id : split(s.substr(plus + 1), '.')) {
      if (!valid_identifier(id)) return std::nullopt;
    }
    s.erase(plus);
  }
  SemVer v;
  // Only the first dash separates: "1.2.3-beta-1.2" gives "beta-1" and "2". "1.2.3-" gives one
  // empty identifier and is refused, so an empty list always means a release here.
  if (const auto dash = s.find('-'); dash != std::string::npos) {
    v.prerelease = split(s.substr(dash + 1), '.');
    for (const auto& id : v.prerelease) {
      if (!valid_identifier(id) || (all_digits(id) && id.size() > 1 && id[0] == '0')) {
        return std::nullopt;
      }
    }
    s.erase(dash);
  }
  const auto core = split(s, '.');
  if (core.size() != 3) return std::nullopt;
  const auto major = number(core[0]), minor = number(core[1]), patch = number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  v.major = *major;
  v.minor = *minor;
  v.patch = *patch;
  return v;
}

// For example 1.2.3-beta.2 < 1.2.3-beta.10 < 1.2.3: the cores tie, "beta" ties, "2" is shorter
// than "10", and the version without a pre-release wins.
std::strong_ordering SemVer::operator<=>(const SemVer& other) const {
  if (auto c = major <=> other.major; c != 0) return c;
  if (auto c = minor <=> other.minor; c != 0) return c;
  if (auto c = patch <=> other.patch; c != 0) return c;
  if (prerelease.empty() || other.prerelease.empty()) {
    if (prerelease.empty() && other.prerelease.empty()) return std::strong_ordering::equal;
    return prerelease.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  const std::size_t n = std::min(prerelease.size(), other.prerelease.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto& a = prerelease[i];
    const auto& b = other.prerelease[i];
    const bool na = all_digits(a), nb = all_digits(b);
    // Digits are compared as text, by length and then character by character, so identifiers too
    // long for an integer still order correctly.
    if (na && nb) {
      if (auto c = a.size() <=> b.size(); c != 0) return c;  // no leading zeros: longer is larger
      if (auto c = a <=> b; c != 0) return c;
    } else if (na != nb) {
      // A numeric identifier sorts before one with letters or dashes: 1.0.0-7 < 1.0.0-a.
      return na ? std::strong_ordering::less : std::strong_ordering::greater;
    } else if (auto c = a <=> b; c != 0) {
      return c;
    }
  }
  // The shared identifiers are equal, so the shorter list sorts first: beta < beta.1.
  return prerelease.size() <=> other.prerelease.size();
}

}  // namespace korvel
