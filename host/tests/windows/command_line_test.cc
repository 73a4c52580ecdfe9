// Arguments reach a Windows child exactly as given: quoting follows the rules the child's
// runtime uses to split its command line.
#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>
#include <shellapi.h>

#include "platform/windows/command_line_windows.h"
#include "platform/windows/text_windows.h"

namespace korvel::platform {
namespace {

// Checks the quoting from two sides. The parameterised cases compare quote_argument with an exact
// expected text, then let the system's own splitter, CommandLineToArgvW, read it back, so a wrong
// expectation in the table fails too. The last test checks that command_line quotes its UTF-8
// arguments one by one and joins them with spaces.
struct QuoteCase {
  const char* name;
  std::wstring arg;
  std::wstring quoted;
};

class QuoteArgument : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteArgument, QuotesOnlyWhatNeedsItAndSplitsBackToTheSameArgument) {
  const auto& c = GetParam();
  EXPECT_EQ(quote_argument(c.arg), c.quoted);

  // The first word is split off as the program name, under simpler rules, so the argument under
  // test has to come second.
  const std::wstring line = L"prog.exe " + quote_argument(c.arg);
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(line.c_str(), &argc);
  ASSERT_EQ(argc, 2);
  EXPECT_EQ(std::wstring(argv[1]), c.arg);
  LocalFree(argv);
}

// Backslashes double only in front of a quote: the two in a\\"b become four, plus one that escapes
// the quote, which makes five. The closing quote counts too, so a trailing backslash is doubled
// once quotes are added.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuoteArgument,
    ::testing::Values(QuoteCase{"plain", L"-S", L"-S"},
                      QuoteCase{"path_without_spaces", L"C:\\php\\php.exe", L"C:\\php\\php.exe"},
                      QuoteCase{"empty", L"", L"\"\""},
                      QuoteCase{"spaces", L"C:\\Program Files\\Korvel\\php.ini",
                                L"\"C:\\Program Files\\Korvel\\php.ini\""},
                      QuoteCase{"trailing_backslash_in_quotes", L"C:\\Mes dossiers\\",
                                L"\"C:\\Mes dossiers\\\\\""},
                      QuoteCase{"embedded_quote", L"dit \"bonjour\"", L"\"dit \\\"bonjour\\\"\""},
                      QuoteCase{"backslashes_before_quote", L"a\\\\\"b", L"\"a\\\\\\\\\\\"b\""},
                      QuoteCase{"tab", L"a\tb", L"\"a\tb\""},
                      QuoteCase{"non_ascii", L"C:\\Users\\Aïcha Koné",
                                L"\"C:\\Users\\Aïcha Koné\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, JoinsUtf8ArgumentsQuotedOneByOne) {
  EXPECT_EQ(command_line({"C:\\Program Files\\php\\php.exe", "-d",
                          "extension_dir=C:\\Program Files\\php\\ext", "-S", "127.0.0.1:8001"}),
            L"\"C:\\Program Files\\php\\php.exe\" -d \"extension_dir=C:\\Program Files\\php\\ext\" "
            L"-S 127.0.0.1:8001");
  // No space, so no quotes: a letter outside ASCII does not call for them.
  EXPECT_EQ(command_line({"C:\\Users\\Zo\xC3\xA9\\php.exe"}), L"C:\\Users\\Zo\u00e9\\php.exe");
}

}  // namespace
}  // namespace korvel::platform
