/*
 * Checks the order in which PHP binaries are looked for and which one find_php returns.
 * php_candidates builds the full list without needing the files to exist; find_php takes the first
 * entry present on disk and falls back to a bare command name. The tests use Windows file names in
 * a temporary folder, so they do not depend on a PHP installed on the machine.
 */
#include "lib/php/php_search.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::write_file;

// The fixed locations hang under a root chosen by the test, which can make them hit or miss at
// will.
platform::PhpLayout windows_like(const fs::path& fixed_root) {
  return {.binary = "php.exe",
          .bundled_subdir = "windows",
          .fixed = {fixed_root / "php" / "php.exe", fixed_root / "tools" / "php" / "php.exe"},
          .opcache_primary = "php_opcache.dll",
          .opcache_fallback = "opcache.so"};
}

TEST(PhpCandidates, ResolverPathsThenFiveFilesPerBaseThenFixedLocations) {
  const auto layout = windows_like("/fixed");
  const auto list = php_candidates(fs::path("/res"), {"/res", "/exe"}, layout);
  // Four paths come from the resource directory, then five for each of the two bases, then two
  // fixed ones: 4 + 10 + 2 = 16. Duplicates stay in the list: /res/php/windows/php.exe is both
  // second and fifth.
  const std::vector<fs::path> expected{"/res/resources/php/windows/php.exe",
                                       "/res/php/windows/php.exe",
                                       "/res/resources/php/php.exe",
                                       "/res/php/php.exe",
                                       "/res/php/windows/php.exe",
                                       "/res/php/php.exe",
                                       "/res/resources/php/windows/php.exe",
                                       "/res/resources/php/php.exe",
                                       "/res/resources/resources/php/windows/php.exe",
                                       "/exe/php/windows/php.exe",
                                       "/exe/php/php.exe",
                                       "/exe/resources/php/windows/php.exe",
                                       "/exe/resources/php/php.exe",
                                       "/exe/resources/resources/php/windows/php.exe",
                                       "/fixed/php/php.exe",
                                       "/fixed/tools/php/php.exe"};
  EXPECT_EQ(list, expected);
}

TEST(FindPhp, BundledBinaryUnderTheResourceDirectoryWins) {
  TempDir dir;
  write_file(dir.path() / "resources" / "php" / "windows" / "php.exe", "");
  // This file is a candidate too, the fourth in the list, so the result depends on the order.
  write_file(dir.path() / "php" / "php.exe", "");
  EXPECT_EQ(find_php(dir.path(), {dir.path()}, windows_like(dir.path() / "none")),
            dir.path() / "resources" / "php" / "windows" / "php.exe");
}

TEST(FindPhp, FixedLocationWhenNothingIsBundled) {
  TempDir dir;
  write_file(dir.path() / "tools" / "php" / "php.exe", "");
  // The app folder is not created, so the bundled paths all miss. The first fixed path,
  // php/php.exe, misses as well and the second one matches.
  EXPECT_EQ(find_php(dir.path() / "app", {dir.path() / "app"}, windows_like(dir.path())),
            dir.path() / "tools" / "php" / "php.exe");
}

TEST(FindPhp, BareCommandNameAsLastResort) {
  TempDir dir;
  // The fallback is "php", not the layout's "php.exe", and it is returned without any such file in
  // the folder.
  EXPECT_EQ(find_php(std::nullopt, {dir.path()}, windows_like(dir.path() / "none")),
            fs::path("php"));
}

}  // namespace
}  // namespace korvel
