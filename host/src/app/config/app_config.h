// The configuration embedded at build time; one definition per edition.
#pragma once

#include <string>

namespace korvel {

struct WindowConfig {
  std::string label;
  std::string title;
  int width, height;
  int min_width, min_height;
};

struct AppConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  WindowConfig main_window;
  std::string ui_source_dir;    // where the packed interface came from at build time
  std::string update_endpoint;  // release-metadata document
  std::string update_pubkey;    // Base64 of the minisign public key file
  std::string update_platform;  // key of this build in the metadata's "platforms"
  bool test_overrides;          // honours KORVEL_TEST_* variables (fixture build only)
  bool automation_build;        // may be driven by WebDriver when started with --automation
};

const AppConfig& app_config();

}  // namespace korvel
