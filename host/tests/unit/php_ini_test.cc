/*
 * Checks the php.ini text, the PATH value given to PHP, and prepare_php_ini, which combines them
 * and writes the file. The expected ini is built from fixed blocks and compared as a whole, so a
 * changed setting, a new line or another order fails the test. Extension lines depend on an
 * extension directory, and the zend_extension line also depends on which file that directory
 * holds.
 */
#include "lib/php/php_ini.h"

#include <gtest/gtest.h>

#include <ostream>

#include "temp_dir.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

const platform::PhpLayout kLayout{.binary = "php",
                                  .bundled_subdir = "linux",
                                  .fixed = {},
                                  .opcache_primary = "php_opcache.dll",
                                  .opcache_fallback = "opcache.so"};

// The last line carries the log path the tests pass in; the rest does not depend on the arguments.
const std::string kHead =
    "; Configuration PHP autonome Korvel\n[PHP]\nmemory_limit = 512M\nmax_execution_time = 0\n"
    "upload_max_filesize = 50M\npost_max_size = 50M\ndisplay_errors = Off\nlog_errors = On\n"
    "error_log = \"/data/storage/logs/php_error.log\"\n";
const std::string kExtensions =
    "extension = curl\nextension = fileinfo\nextension = mbstring\nextension = openssl\n"
    "extension = pdo_sqlite\nextension = sqlite3\nextension = zip\n";
// This block closes the file in each expected text, even where no opcache library was found.
const std::string kOpcache =
    "[opcache]\nopcache.enable = 1\nopcache.enable_cli = 1\nopcache.memory_consumption = 128\n"
    "opcache.interned_strings_buffer = 16\nopcache.max_accelerated_files = 20000\n"
    "opcache.validate_timestamps = 0\nrealpath_cache_size = 4096K\nrealpath_cache_ttl = 600\n";

TEST(PhpIni, WithoutExtensionDirectoryOnlyBaseAndOpcacheBlocks) {
  EXPECT_EQ(php_ini_text("/data/storage/logs/php_error.log", std::nullopt, kLayout),
            kHead + kOpcache);
}

struct OpcacheCase {
  const char* file_in_ext;  // nullptr: none
  bool zend_line;
};

std::ostream& operator<<(std::ostream& os, const OpcacheCase& c) {
  // Streaming a null const char* is undefined behaviour, so the case without a file needs its own
  // text.
  return os << (c.file_in_ext ? c.file_in_ext : "(ext vide)");
}

class PhpIniExtensions : public ::testing::TestWithParam<OpcacheCase> {};

TEST_P(PhpIniExtensions, ExtensionBlockAndOpcacheLineRule) {
  TempDir dir;
  const fs::path ext = dir.path() / "ext";
  fs::create_directories(ext);
  // An empty file is enough, because the rule looks at the file's presence and not at its content.
  if (GetParam().file_in_ext) write_file(ext / GetParam().file_in_ext, "");
  const std::string expected = kHead + "extension_dir = \"" + ext.string() + "\"\n" + kExtensions +
                               (GetParam().zend_line ? "zend_extension = opcache\n" : "") +
                               kOpcache;
  EXPECT_EQ(php_ini_text("/data/storage/logs/php_error.log", ext, kLayout), expected);
}

// php_opcache.dll and opcache.so are the two names in kLayout. opcache.dll is neither of them, so
// it brings no zend_extension line.
INSTANTIATE_TEST_SUITE_P(Opcache, PhpIniExtensions,
                         ::testing::Values(OpcacheCase{nullptr, false},
                                           OpcacheCase{"php_opcache.dll", true},
                                           OpcacheCase{"opcache.so", true},
                                           OpcacheCase{"opcache.dll", false}));

TEST(PhpPathValue, PhpFolderFirstThenTheHostPath) {
  // The separator is an argument, so the Unix and Windows forms can both be checked on one
  // platform.
  EXPECT_EQ(php_path_value("/opt/php", "/usr/bin:/bin", ':'), "/opt/php:/usr/bin:/bin");
  EXPECT_EQ(php_path_value(R"(C:\tools\php)", R"(C:\Windows)", ';'), R"(C:\tools\php;C:\Windows)");
  EXPECT_EQ(php_path_value("/opt/php", std::nullopt, ':'), "/opt/php");
}

TEST(PhpPathValue, BareCommandNameAddsNoEmptyEntry) {
  // Joining blindly would give ":/usr/bin". On Unix an empty PATH entry stands for the current
  // directory, so programs could be picked up from there.
  EXPECT_EQ(php_path_value("", "/usr/bin", ':'), "/usr/bin");
  EXPECT_EQ(php_path_value("", std::nullopt, ':'), "");
}

TEST(PreparePhpIni, WritesTheFileAndReportsThePresentExtensionDirectory) {
  TempDir dir;
  const fs::path php = dir.path() / "php" / "php";
  write_file(php, "");
  fs::create_directories(dir.path() / "php" / "ext");
  // An older php.ini is in place, and the new text must replace it.
  write_file(dir.path() / "area" / "php.ini", "ancien contenu");
  const auto setup = prepare_php_ini(php, dir.path() / "area", dir.path() / "area/storage/logs",
                                     kLayout, "/usr/bin", ':');
  EXPECT_EQ(setup.php_dir, (dir.path() / "php").string());
  EXPECT_EQ(setup.extension_dir, dir.path() / "php" / "ext");
  EXPECT_EQ(setup.ini_path, dir.path() / "area" / "php.ini");
  EXPECT_EQ(setup.path_value, (dir.path() / "php").string() + ":/usr/bin");
  const std::string ini = read_file(setup.ini_path);
  // rfind with position 0 can match only at the start, so a result of 0 means the file begins with
  // this line and the old content is not in front of it.
  EXPECT_EQ(ini.rfind("; Configuration PHP autonome Korvel\n", 0), 0u);
  EXPECT_NE(ini.find("extension = zip\n"), std::string::npos);
}

TEST(PreparePhpIni, BareCommandNameHasNoFolderAndNoExtensions) {
  TempDir dir;
  // No write_file call creates area in this test, so it is made by hand.
  fs::create_directories(dir.path() / "area");
  const auto setup =
      prepare_php_ini("php", dir.path() / "area", dir.path() / "logs", kLayout, "/usr/bin", ':');
  EXPECT_EQ(setup.php_dir, "");
  // A bare name has no parent folder, hence nowhere to look for ext beside the binary.
  EXPECT_FALSE(setup.extension_dir);
  EXPECT_EQ(setup.path_value, "/usr/bin");
}

}  // namespace
}  // namespace korvel
