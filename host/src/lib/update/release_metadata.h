// The release-metadata document published with each release.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace korvel {

struct ReleaseMetadata {
  std::string version;
  std::string notes;
  std::string pub_date;
  std::string url;        // the package (an installer program) for this platform
  std::string signature;  // Base64 of the package's .minisig file
  std::string raw;        // the document as received
};

// Either the metadata for the given platform key or a French error.
std::variant<ReleaseMetadata, std::string> parse_release_metadata(const std::string& json,
                                                                  const std::string& platform_key);

}  // namespace korvel
