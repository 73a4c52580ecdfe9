/*
 * Pins down the variables and command lines used to initialise and serve the PHP backend, and the
 * handling of the initialisation's output text. The expected values follow from a made-up PhpSetup
 * and data folder. Only the server command test writes to disk, in a temporary folder.
 */
#include "lib/backend/backend_command.h"

#include <gtest/gtest.h>

#include "lib/backend/backend_launch.h"
#include "temp_dir.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::write_file;
using Args = std::vector<std::string>;

// Only the two fields that the tests vary are parameters; the fixed paths reappear in the expected
// values.
PhpSetup php(std::optional<fs::path> ext, std::string path_value) {
  return {.binary = "/opt/php/php",
          .php_dir = "/opt/php",
          .extension_dir = std::move(ext),
          .ini_path = "/data/php.ini",
          .path_value = std::move(path_value)};
}

TEST(BackendEnvironment, PointsTheBackendAtTheDataArea) {
  const auto env =
      backend_environment(data_area_layout("/data"), php(std::nullopt, "/opt/php:/usr/bin"));
  const std::map<std::string, std::string> expected{
      {"PHPRC", "/data"},
      {"PATH", "/opt/php:/usr/bin"},
      {"DB_CONNECTION", "sqlite"},
      {"DB_DATABASE", "/data/database.sqlite"},
      {"LARAVEL_STORAGE_PATH", "/data/storage"},
      {"APP_PACKAGES_CACHE", "/data/cache/packages.php"},
      {"APP_SERVICES_CACHE", "/data/cache/services.php"},
      {"APP_CONFIG_CACHE", "/data/cache/config.php"},
      {"APP_ROUTES_CACHE", "/data/cache/routes.php"},
      {"APP_EVENTS_CACHE", "/data/cache/events.php"},
      {"APP_ENV", "production"},
      {"APP_DEBUG", "false"},
      {"CACHE_DRIVER", "file"},
      {"SESSION_DRIVER", "file"}};
  // The whole maps are compared, so a variable added to the backend's environment fails here until
  // it is listed above.
  EXPECT_EQ(env, expected);
}

TEST(BackendEnvironment, EmptyPathValueLeavesTheInheritedPath) {
  // The key must be absent rather than mapped to empty text, since an empty override would replace
  // the inherited PATH.
  EXPECT_FALSE(
      backend_environment(data_area_layout("/data"), php(std::nullopt, "")).contains("PATH"));
}

TEST(ServerCommand, RouterScriptOnlyWhenPresent) {
  TempDir dir;
  EXPECT_EQ(server_command(php(std::nullopt, ""), dir.path()),
            (Args{"/opt/php/php", "-c", "/data/php.ini", "-S", "127.0.0.1:8001", "-t", "public"}));
  // The same call is repeated once the file exists, so its presence alone adds the script, as the
  // last argument.
  write_file(dir.path() / "server.php", "<?php");
  EXPECT_EQ(server_command(php(std::nullopt, ""), dir.path()).back(), "server.php");
}

TEST(InitCommand, ExtensionDirectoryOptionOnlyWhenPresent) {
  EXPECT_EQ(init_command(php(std::nullopt, "")),
            (Args{"/opt/php/php", "-c", "/data/php.ini", "-d", "opcache.enable_cli=0", "artisan",
                  "korvel:init-standalone"}));
  // The argument lists are compared in order: the extension folder's "-d" pair comes before the
  // opcache one, and both before "artisan".
  EXPECT_EQ(init_command(php(fs::path("/opt/php/ext"), "")),
            (Args{"/opt/php/php", "-c", "/data/php.ini", "-d", "extension_dir=/opt/php/ext", "-d",
                  "opcache.enable_cli=0", "artisan", "korvel:init-standalone"}));
}

TEST(InitOutput, WhitespaceOnlyCountsAsBlank) {
  EXPECT_TRUE(is_blank(""));
  EXPECT_TRUE(is_blank(" \n\t\r\n"));
  EXPECT_FALSE(is_blank("  Migration terminée\n"));
}

TEST(InitOutput, InvalidUtf8IsReplaced) {
  EXPECT_EQ(valid_utf8("café"), "café");
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // \xff escape. The expected EF BF BD is U+FFFD, the replacement character.
  EXPECT_EQ(valid_utf8(std::string("a\xff"
                                   "b")),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(valid_utf8(std::string("\xC3")), "\xEF\xBF\xBD");                  // truncated sequence
  // Neither byte is valid here, so each gets its own replacement character.
  EXPECT_EQ(valid_utf8(std::string("\xC0\xAF")), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong
}

}  // namespace
}  // namespace korvel
