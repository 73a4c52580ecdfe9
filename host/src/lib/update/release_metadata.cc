/*
 * Turns the release JSON into the metadata for one platform, or into the first error met. Checks
 * narrow from the document to the version and then to the platform's entry, while missing notes or
 * date simply become empty.
 */
#include "lib/update/release_metadata.h"

#include <nlohmann/json.hpp>

#include "lib/update/semver.h"

namespace korvel {

std::variant<ReleaseMetadata, std::string> parse_release_metadata(const std::string& json,
                                                                  const std::string& platform_key) {
  // The false argument disables exceptions: bad JSON comes back as a discarded value.
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object())
    return std::string("métadonnées de version illisibles");
  // A value of another type counts as missing, so a numeric version is refused like an absent one.
  const auto text = [](const nlohmann::json& obj, const char* key) -> std::optional<std::string> {
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  ReleaseMetadata meta;
  meta.raw = json;
  const auto version = text(doc, "version");
  if (!version || !parse_semver(*version)) return std::string("version publiée invalide");
  meta.version = *version;
  meta.notes = text(doc, "notes").value_or("");
  meta.pub_date = text(doc, "pub_date").value_or("");

  const auto platforms = doc.find("platforms");
  // Order matters: operator[] on a const object requires the key to exist, so contains must come
  // first.
  if (platforms == doc.end() || !platforms->is_object() || !platforms->contains(platform_key) ||
      !(*platforms)[platform_key].is_object()) {
    return "aucun paquet publié pour " + platform_key;
  }
  const auto& entry = (*platforms)[platform_key];
  const auto url = text(entry, "url");
  const auto signature = text(entry, "signature");
  if (!url || url->empty() || !signature || signature->empty()) {
    return std::string("paquet publié incomplet (url ou signature manquante)");
  }
  meta.url = *url;
  meta.signature = *signature;
  return meta;
}

}  // namespace korvel
