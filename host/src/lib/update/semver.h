// Semantic-versioning order for update checks.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

struct SemVer {
  unsigned long long major = 0, minor = 0, patch = 0;
  std::vector<std::string> prerelease;  // empty for a release

  // Build metadata is ignored; a pre-release sorts before its release.
  std::strong_ordering operator<=>(const SemVer& other) const;
  bool operator==(const SemVer& other) const { return (*this <=> other) == 0; }
};

// Accepts "1.2.3", "v1.2.3", "1.2.3-beta.2+build". Nothing for anything else.
std::optional<SemVer> parse_semver(const std::string& text);

}  // namespace korvel
