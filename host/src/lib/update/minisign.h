// minisign signature checks for update packages (Ed25519 through libsodium).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// Both inputs are Base64 of the minisign text files: the two-line public key file and the
// four-line .minisig file. Returns nothing when the package verifies, else a French reason.
std::optional<std::string> minisign_verify(std::string_view public_key_b64,
                                           std::string_view signature_b64, std::string_view data);

std::optional<std::string> base64_decode(std::string_view text);

}  // namespace korvel
