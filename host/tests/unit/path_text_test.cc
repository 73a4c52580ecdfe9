/*
 * Checks how paths are made readable for the log. plain_path_text removes a Windows
 * extended-length prefix, written with backslashes or slashes, and leaves other text alone;
 * quoted_path adds quotes and doubles backslashes.
 */
#include "lib/log/path_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korvel {
namespace {

struct PrefixCase {
  const char* input;
  const char* expected;
};

// GoogleTest finds this operator through the namespace of PrefixCase and prints the input when a
// case fails.
std::ostream& operator<<(std::ostream& os, const PrefixCase& c) {
  return os << '"' << c.input << '"';
}

class PlainPathText : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(PlainPathText, StripsOnlyTheFirstMatchingPrefix) {
  EXPECT_EQ(plain_path_text(std::string(GetParam().input)), GetParam().expected);
}

// The UNC form has to be tried before the shorter prefix: otherwise the first case would give
// UNC\server\share\app instead of a network path starting with two backslashes.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlainPathText,
    ::testing::Values(PrefixCase{R"(\\?\UNC\server\share\app)", R"(\\server\share\app)"},
                      PrefixCase{R"(\\?\C:\Program Files\Korvel)", R"(C:\Program Files\Korvel)"},
                      PrefixCase{"//?/UNC/server/share", "//server/share"},
                      PrefixCase{"//?/C:/Korvel", "C:/Korvel"},
                      // Not prefixes: kept as they are.
                      PrefixCase{R"(C:\Korvel)", R"(C:\Korvel)"},
                      PrefixCase{R"(\\server\share)", R"(\\server\share)"},
                      PrefixCase{R"(\\?)", R"(\\?)"},
                      PrefixCase{"/opt/korvel/\\\\?\\x", "/opt/korvel/\\\\?\\x"},
                      PrefixCase{"", ""}));

TEST(QuotedPath, DoublesEveryBackslashBetweenQuotes) {
  EXPECT_EQ(quoted_path(std::string(R"(C:\Users\awa\AppData)")), R"("C:\\Users\\awa\\AppData")");
  EXPECT_EQ(quoted_path(std::string("/home/awa")), "\"/home/awa\"");
}

TEST(QuotedPath, StripsThePrefixFromPaths) {
  // Stripping comes before doubling, so no part of the prefix reaches the quoted text.
  EXPECT_EQ(quoted_path(std::filesystem::path(R"(\\?\D:\k)")), R"("D:\\k")");
}

}  // namespace
}  // namespace korvel
