/*
 * Verifies an update package against a public key and a detached signature. Both arrive wrapped in
 * an outer Base64 layer, which is decoded and split into lines before the inner Base64 fields are
 * decoded in turn. Formats and key ids are checked first, then two signatures with the same key:
 * one over the package, one over the first signature and its comment. An empty result means
 * success, so callers must treat a present string as a refusal.
 */
#include "lib/update/minisign.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <vector>

namespace korvel {

namespace {

// Accepts LF and CRLF. A final line break adds no empty line, but blank lines inside the text are
// kept so that positions hold: "a\r\n\r\nb\n" gives "a", "" and "b".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

constexpr std::size_t kKeyIdBytes = 8;
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

}  // namespace

std::optional<std::string> base64_decode(std::string_view text) {
  // sodium_init returns 1 when the library is already set up, so repeated calls are fine and only
  // a negative value is a failure.
  if (sodium_init() < 0) return std::nullopt;
  // Decoded Base64 is never longer than its text (4 characters give at most 3 bytes), so this size
  // suffices until the resize to len.
  std::string out(text.size(), '\0');
  std::size_t len = 0;
  // Line breaks and blanks are skipped. With a null end pointer, libsodium fails on trailing
  // characters it could not decode instead of ignoring them.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                        text.size(), " \r\n\t", &len, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  out.resize(len);
  return out;
}

std::optional<std::string> minisign_verify(std::string_view public_key_b64,
                                           std::string_view signature_b64, std::string_view data) {
  if (sodium_init() < 0) return "bibliothèque cryptographique indisponible";

  const auto key_file = base64_decode(public_key_b64);
  const auto key_lines = key_file ? lines_of(*key_file) : std::vector<std::string>{};
  const auto key = key_lines.size() >= 2 ? base64_decode(key_lines[1]) : std::nullopt;
  // The key is 2 algorithm bytes, 8 key id bytes and 32 key bytes: 42 in all.
  if (!key || key->size() != 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES ||
      key->compare(0, 2, "Ed") != 0) {
    return "clé publique de mise à jour invalide";
  }

  const auto sig_file = base64_decode(signature_b64);
  const auto sig_lines = sig_file ? lines_of(*sig_file) : std::vector<std::string>{};
  // The prefix test also guarantees that the substr further down starts within the line.
  if (sig_lines.size() < 4 || !sig_lines[2].starts_with(kTrustedPrefix)) {
    return "signature de mise à jour illisible";
  }
  const auto sig = base64_decode(sig_lines[1]);
  const auto global_sig = base64_decode(sig_lines[3]);
  // The signature is 2 + 8 + 64 = 74 bytes. These exact sizes are what keep the raw pointers below
  // within bounds.
  if (!sig || sig->size() != 2 + kKeyIdBytes + crypto_sign_BYTES || !global_sig ||
      global_sig->size() != crypto_sign_BYTES) {
    return "signature de mise à jour illisible";
  }
  const std::string algorithm = sig->substr(0, 2);
  if (algorithm != "Ed" && algorithm != "ED") return "algorithme de signature inconnu";
  // Matching ids prove nothing by themselves; this test gives a clearer reason than a failed
  // signature would.
  if (sig->compare(2, kKeyIdBytes, *key, 2, kKeyIdBytes) != 0) {
    return "signature faite avec une autre clé";
  }

  const auto* pk = reinterpret_cast<const unsigned char*>(key->data() + 2 + kKeyIdBytes);
  const auto* signature = reinterpret_cast<const unsigned char*>(sig->data() + 2 + kKeyIdBytes);

  // "ED" signs the BLAKE2b-512 hash of the file instead of the file itself.
  std::string message(data);
  if (algorithm == "ED") {
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
    crypto_generichash(hash.data(), hash.size(),
                       reinterpret_cast<const unsigned char*>(data.data()), data.size(), nullptr,
                       0);
    message.assign(reinterpret_cast<const char*>(hash.data()), hash.size());
  }
  if (crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(message.data()),
                                  message.size(), pk) != 0) {
    return "signature invalide";
  }

  // The trusted comment is bound to the signature by the global signature.
  const std::string global_message = std::string(signature, signature + crypto_sign_BYTES) +
                                     sig_lines[2].substr(kTrustedPrefix.size());
  // The signed bytes are the 64 raw signature bytes followed by the comment without its prefix, so
  // an edited comment fails here even though the package itself verified.
  if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global_sig->data()),
                                  reinterpret_cast<const unsigned char*>(global_message.data()),
                                  global_message.size(), pk) != 0) {
    return "commentaire de signature altéré";
  }
  return std::nullopt;
}

}  // namespace korvel
