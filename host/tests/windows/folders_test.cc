// Known folders, the temporary folder and environment variables as the set-up step reads them,
// and a data area under a user profile whose name is not ASCII.
#include <gtest/gtest.h>

#include "lib/data/data_area.h"
#include "windows_fixture.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Checks the Windows lookups that set-up starts from, then builds a data area in a profile of the
// test's own. The TMP and variable tests change this process's real environment, since the
// functions under test read it from there, and undo the change afterwards. The last test lays out
// a profile and a backend under a temporary folder, provisions the data area, then reads back the
// copied database and the two logs.
TEST(KnownFolders, DataAreaIsUnderTheRoamingFolderAndServiceStateUnderTheLocalOne) {
  const auto roaming = platform::roaming_data_dir();
  const auto local = platform::local_state_dir();
  ASSERT_TRUE(roaming && local);
  EXPECT_TRUE(utf8_text(*roaming).ends_with("AppData\\Roaming")) << utf8_text(*roaming);
  EXPECT_TRUE(utf8_text(*local).ends_with("AppData\\Local")) << utf8_text(*local);
  EXPECT_EQ(data_area_root(roaming, platform::temp_dir(), "com.korvel.standalone"),
            *roaming / "com.korvel.standalone");
}

// Sets a variable for one test, restoring what was there.
class ScopedVariable {
 public:
  ScopedVariable(const wchar_t* name, const std::wstring& value) : name_(name) {
    wchar_t buffer[32768];
    const DWORD n = GetEnvironmentVariableW(name, buffer, 32768);
    // On success the count leaves out the closing NUL. Zero leaves previous_ empty, and the
    // destructor then removes the variable.
    if (n) previous_ = std::wstring(buffer, n);
    SetEnvironmentVariableW(name, value.c_str());
  }
  ~ScopedVariable() { SetEnvironmentVariableW(name_, previous_ ? previous_->c_str() : nullptr); }

 private:
  // Held as a pointer, not copied, so the name must outlive the object; a literal does.
  const wchar_t* name_;
  std::optional<std::wstring> previous_;
};

TEST(TempDir, FollowsTmpEvenWithLettersOutsideAscii) {
  TempDir dir;
  const fs::path tmp = dir.path() / L"Temp d'Aïcha";
  fs::create_directories(tmp);
  // Declared after dir, so TMP is restored before the folder it names is removed.
  ScopedVariable variable(L"TMP", tmp.wstring());
  // Joining an empty path adds the trailing separator that the temporary folder is expected to
  // carry.
  EXPECT_EQ(utf8_text(platform::temp_dir()), utf8_text(tmp / ""));
}

struct VariableCase {
  const char* name;
  std::wstring set_name;
  std::optional<std::wstring> set_value;
  std::string read_name;
  std::optional<std::string> expected;
};

class EnvVar : public ::testing::TestWithParam<VariableCase> {};

TEST_P(EnvVar, ReadsVariablesAsWindowsNamesThemInUtf8) {
  const auto& c = GetParam();
  // No value removes the variable, which makes the missing case certain whatever the machine has
  // set.
  SetEnvironmentVariableW(c.set_name.c_str(), c.set_value ? c.set_value->c_str() : nullptr);
  EXPECT_EQ(platform::env_var(c.read_name), c.expected);
  SetEnvironmentVariableW(c.set_name.c_str(), nullptr);
}

// A variable that is set but empty must read as an empty string, unlike a missing one, which reads
// as nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvVar,
    ::testing::Values(VariableCase{"any_case", L"Korvel_Path", L"C:\\php;C:\\Windows",
                                   "KORVEL_PATH", "C:\\php;C:\\Windows"},
                      VariableCase{"non_ascii_value", L"KORVEL_DOSSIER", L"C:\\Users\\Kon\u00e9",
                                   "KORVEL_DOSSIER", "C:\\Users\\Kon\xC3\xA9"},
                      VariableCase{"missing", L"KORVEL_ABSENT", std::nullopt, "KORVEL_ABSENT",
                                   std::nullopt},
                      VariableCase{"set_empty", L"KORVEL_VIDE", L"", "KORVEL_VIDE", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataArea, WorksUnderAProfileWhoseNameIsNotAscii) {
  TempDir dir;
  const fs::path profile = dir.path() / L"Aïcha Koné" / L"AppData" / L"Roaming";
  const fs::path backend = dir.path() / L"Programmes Korvel" / L"backend";
  testing::write_file(backend / "database" / "database.sqlite", "SQLite format 3");
  const StartupLog log(dir.path());

  const fs::path root = data_area_root(profile, dir.path(), "com.korvel.standalone");
  const DataArea area = provision_data_area(root, backend, log);

  EXPECT_EQ(testing::read_file(area.database), "SQLite format 3");
  EXPECT_TRUE(fs::is_directory(area.storage / "framework" / "views"));
  const std::string logged = testing::read_file(StartupLog::data_area_log_path(root));
  const std::string quoted_root = quoted_path(root);
  // The literal is cut after \xAF because a hex escape takes in the hex digits that follow it, and
  // the c of cha is one.
  EXPECT_NE(quoted_root.find("A\xC3\xAF"
                             "cha Kon\xC3\xA9"),
            std::string::npos)
      << quoted_root;
  EXPECT_NE(logged.find("Dossier AppData: " + quoted_root), std::string::npos) << logged;
  EXPECT_NE(logged.find("Base SQLite pr\xC3\xA9-ensemenc\xC3\xA9"
                        "e copi\xC3\xA9"
                        "e depuis " +
                        quoted_path(backend / "database" / "database.sqlite")),
            std::string::npos)
      << logged;
  // The log in the folder given to StartupLog and the one in the data area must hold the same
  // text.
  EXPECT_EQ(testing::read_file(dir.path() / "korvel_standalone.log"), logged);
}

}  // namespace
}  // namespace korvel
