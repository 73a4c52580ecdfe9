// The update service behind "plugin:updater|*": check, download, verify, install.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "app/bridge/desktop_bridge.h"
#include "app/config/app_config.h"
#include "lib/update/release_metadata.h"

namespace korvel {

struct UpdateSettings {
  std::string current_version;
  std::string endpoint;
  std::string public_key;  // Base64 of the minisign public key file
  std::string platform_key;
  std::optional<std::string> ca_file;

  // A build without a publication address or signing key has no updates to look for.
  bool enabled() const { return !endpoint.empty() && !public_key.empty(); }
};

// The build's settings; the fixture build also reads KORVEL_TEST_UPDATE_{ENDPOINT,PUBKEY,CA_FILE}.
UpdateSettings update_settings(const AppConfig& config);

class UpdateService {
 public:
  UpdateService(UpdateSettings settings, DesktopBridge& bridge);

 private:
  struct VerifiedPackage {
    std::string version;
    std::string bytes;
  };
  using Resource = std::variant<ReleaseMetadata, VerifiedPackage>;

  void check(const Json& args, DesktopBridge::Reply reply);
  // Downloads and verifies; the package is kept only when its signature verifies.
  std::variant<long, std::string> download(const Json& args);
  std::optional<std::string> install(long package_rid);

  long store(Resource resource);
  std::optional<Resource> lookup(long rid);

  UpdateSettings settings_;
  DesktopBridge& bridge_;
  std::mutex mutex_;
  long next_rid_ = 1;
  std::map<long, Resource> resources_;
};

}  // namespace korvel
