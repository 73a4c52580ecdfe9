// The PHP search on Windows: php.exe beside the program, in php\ or php\windows\, under folders
// with spaces and letters outside ASCII; the bare name found on a PATH separated by ';'.
#include <gtest/gtest.h>

#include "lib/mode/backend_search.h"
#include "lib/php/php_ini.h"
#include "lib/php/php_search.h"
#include "windows_fixture.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Checks how php.exe is found and then used. The table lays out files under an install folder and
// compares the path that find_php returns. The two tests after it hand a path to prepare_php_ini:
// one checks the PATH text it builds, the other starts the fixture by its bare name and reads its
// report. That last test has to change this process's PATH for a while.
struct SearchCase {
  const char* name;
  std::wstring install;               // folder of the executable, under the test folder
  std::vector<std::wstring> files;    // php.exe files present, relative to the install folder
  std::optional<std::wstring> found;  // relative to the install folder; nothing: bare "php"
};

class PhpSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PhpSearch, FindsTheFirstCandidateInOrder) {
  const auto& c = GetParam();
  TempDir dir;
  const fs::path install = dir.path() / c.install;
  fs::create_directories(install);
  // Two bytes make a file that exists but cannot run, so the search has to go by presence alone.
  for (const auto& file : c.files) testing::write_file(install / file, "MZ");
  const InstallLocation where{.resource_dir = install, .executable = install / L"korvel-vezav.exe"};

  const fs::path php =
      find_php(where.resource_dir, base_directories(where), platform::php_layout());

  EXPECT_EQ(php, c.found ? install / *c.found : fs::path("php"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhpSearch,
    ::testing::Values(SearchCase{"beside_in_php", L"Korvel", {L"php\\php.exe"}, L"php\\php.exe"},
                      SearchCase{"bundled_windows_build_first",
                                 L"Korvel",
                                 {L"php\\php.exe", L"php\\windows\\php.exe"},
                                 L"php\\windows\\php.exe"},
                      SearchCase{"resources_before_plain_php",
                                 L"Korvel",
                                 {L"php\\php.exe", L"resources\\php\\windows\\php.exe"},
                                 L"resources\\php\\windows\\php.exe"},
                      SearchCase{"spaces_and_non_ascii_letters",
                                 L"Program Files\\Boutique Aïcha Koné",
                                 {L"php\\php.exe"},
                                 L"php\\php.exe"},
                      SearchCase{"nothing_found", L"Korvel", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhpPath, PutsThePhpFolderFirstWithASemicolon) {
  TempDir dir;
  const fs::path php = dir.path() / L"Outils PHP é" / L"php.exe";
  testing::write_file(php, "MZ");
  // The PATH is passed in as text, so the expected value does not depend on the machine.
  const PhpSetup setup = prepare_php_ini(
      php, dir.path(), dir.path() / "logs", platform::php_layout(),
      std::string("C:\\windows\\system32;C:\\windows"), platform::path_list_separator());
  EXPECT_EQ(setup.path_value, utf8_text(php.parent_path()) + ";C:\\windows\\system32;C:\\windows");
}

TEST(PhpOnPath, TheBareNameStartsThePhpFoundOnPath) {
  TempDir dir;
  const fs::path tools = dir.path() / L"Outils PHP Aïcha";
  fs::create_directories(tools);
  fs::copy_file(testing::fake_php(), tools / L"php.exe");
  const fs::path report = dir.path() / "report.txt";

  wchar_t previous[32768];
  const DWORD n = GetEnvironmentVariableW(L"PATH", previous, 32768);
  ASSERT_GT(n, 0u);
  // The folder goes at the end of this process's own PATH, where env_var reads it below. A php.exe
  // in an earlier folder would be found first, so the test needs a machine without one.
  SetEnvironmentVariableW(L"PATH", (std::wstring(previous, n) + L";" + tools.wstring()).c_str());
  const PhpSetup setup =
      prepare_php_ini(fs::path("php"), dir.path(), dir.path() / "logs", platform::php_layout(),
                      platform::env_var("PATH"), platform::path_list_separator());
  platform::LaunchSpec spec;
  spec.argv = {utf8_text(setup.binary), "--version"};
  spec.env_overrides = {{"KORVEL_FAKE_REPORT", utf8_text(report)}};
  // An empty override would replace the inherited PATH with nothing, so it is left out.
  if (!setup.path_value.empty()) spec.env_overrides["PATH"] = setup.path_value;
  const platform::CapturedRun run = platform::run_captured(spec);
  // Restored before the ASSERTs below, which return from the test on failure and would leave the
  // longer PATH to later tests.
  SetEnvironmentVariableW(L"PATH", std::wstring(previous, n).c_str());

  ASSERT_TRUE(run.launched) << run.error;
  EXPECT_EQ(run.exit_code, 0);
  const auto runs = testing::fake_runs(report);
  // One report shows that the fixture was what the bare name started.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].args, std::vector<std::string>{"--version"});
}

}  // namespace
}  // namespace korvel
