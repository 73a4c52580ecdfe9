/*
 * Checks version parsing and ordering. Each pair is compared in both directions, and text that is
 * not a full version must give an empty result.
 */
#include "lib/update/semver.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korvel {
namespace {

struct Order {
  const char* lower;
  const char* higher;
};

std::ostream& operator<<(std::ostream& os, const Order& o) {
  return os << o.lower << " < " << o.higher;
}

class SemVerOrder : public ::testing::TestWithParam<Order> {};

TEST_P(SemVerOrder, LowerSortsBeforeHigher) {
  const auto lo = parse_semver(GetParam().lower), hi = parse_semver(GetParam().higher);
  // Both results are dereferenced next, so a failed parse has to end the test here.
  ASSERT_TRUE(lo && hi);
  EXPECT_LT(*lo, *hi);
  EXPECT_GT(*hi, *lo);
}

// Numbers compare by value, so 4.4.0 is below 4.10.0 and beta.2 below beta.11, where text order
// would say the opposite. Numeric pre-release parts rank below words, and a pre-release ranks
// below its release.
INSTANTIATE_TEST_SUITE_P(Precedence, SemVerOrder,
                         ::testing::Values(Order{"4.4.0", "4.4.1"}, Order{"4.4.0", "4.10.0"},
                                           Order{"4.9.9", "5.0.0"}, Order{"4.5.0-beta", "4.5.0"},
                                           Order{"4.5.0-alpha", "4.5.0-alpha.1"},
                                           Order{"4.5.0-alpha.1", "4.5.0-alpha.beta"},
                                           Order{"4.5.0-beta.2", "4.5.0-beta.11"},
                                           Order{"4.5.0-rc.1", "4.5.0"},
                                           Order{"4.4.0", "4.5.0-rc.1"}));

TEST(SemVer, EqualIgnoringBuildMetadataAndLeadingV) {
  EXPECT_EQ(*parse_semver("4.4.0"), *parse_semver("v4.4.0+build.7"));
}

TEST(SemVer, RejectsWhatIsNotAVersion) {
  // Leading zeros are refused in the numbers and in numeric pre-release parts, as is an empty part
  // after "-" or "+".
  for (const char* bad :
       {"", "4.4", "4.4.0.1", "04.4.0", "4.4.x", "4.4.0-", "4.4.0-01", "4.4.0+", "quatre"}) {
    EXPECT_FALSE(parse_semver(bad)) << bad;
  }
}

}  // namespace
}  // namespace korvel
