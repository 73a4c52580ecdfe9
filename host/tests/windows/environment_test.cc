// The child environment: variable names are one variable in any case, drive entries are kept,
// and the block is sorted as CreateProcessW expects.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "platform/windows/environment_windows.h"

namespace korvel::platform {
namespace {

// Checks the three steps that make a child's environment: current_environment lists this process's
// variables as NAME=value, merged_environment lays UTF-8 overrides over such a list, and
// environment_block flattens the result. The merge is compared as a whole list, so order, spelling
// and duplicates all count.
struct MergeCase {
  const char* name;
  std::vector<std::wstring> inherited;
  std::map<std::string, std::string> overrides;
  std::vector<std::wstring> merged;
};

class MergedEnvironment : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergedEnvironment, ReplacesVariablesWhateverTheirCase) {
  const auto& c = GetParam();
  EXPECT_EQ(merged_environment(c.inherited, c.overrides), c.merged);
}

// An override replaces the inherited entry and brings its own spelling: opts=c=d takes the place
// of OPTS=a=b, whose name ends at the first equals sign. Ordering by character code would put
// DB_DATABASE ahead of b and c; without regard to case it comes last.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergedEnvironment,
    ::testing::Values(
        MergeCase{"path_in_another_case_is_replaced_not_doubled",
                  {L"Path=C:\\Windows", L"TEMP=C:\\Temp"},
                  {{"PATH", "C:\\php;C:\\Windows"}},
                  {L"PATH=C:\\php;C:\\Windows", L"TEMP=C:\\Temp"}},
        MergeCase{"drive_entries_kept_first",
                  {L"=C:=C:\\Users", L"windir=C:\\Windows"},
                  {{"APP_ENV", "production"}},
                  {L"=C:=C:\\Users", L"APP_ENV=production", L"windir=C:\\Windows"}},
        MergeCase{"sorted_without_regard_to_case",
                  {L"b=2", L"A=1"},
                  {{"c", "3"}, {"DB_DATABASE", "x"}},
                  {L"A=1", L"b=2", L"c=3", L"DB_DATABASE=x"}},
        MergeCase{"utf8_values_widened",
                  {},
                  {{"PHPRC", "C:\\Users\\Aw\xC3\xA9nou"}},
                  {L"PHPRC=C:\\Users\\Aw\u00e9nou"}},
        MergeCase{"value_holding_equals_sign", {L"OPTS=a=b"}, {{"opts", "c=d"}}, {L"opts=c=d"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnvironmentBlock, EndsEveryEntryAndTheBlockWithANul) {
  // The length is given because a plain literal would stop at its first NUL: 3 + 1 + 3 + 1
  // characters and the closing NUL make 9.
  EXPECT_EQ(environment_block({L"A=1", L"B=2"}), std::wstring(L"A=1\0B=2\0\0", 9));
  EXPECT_EQ(environment_block({}), std::wstring(L"\0\0", 2));
}

TEST(CurrentEnvironment, HoldsThisProcessVariables) {
  SetEnvironmentVariableW(L"KORVEL_TEST_VAR", L"valeur \u00e9");
  const auto entries = current_environment();
  EXPECT_NE(std::find(entries.begin(), entries.end(), L"KORVEL_TEST_VAR=valeur \u00e9"),
            entries.end());
  // A null value removes the variable, so later tests do not inherit it.
  SetEnvironmentVariableW(L"KORVEL_TEST_VAR", nullptr);
}

}  // namespace
}  // namespace korvel::platform
