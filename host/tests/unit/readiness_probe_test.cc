/*
 * Checks that wait_until_ready tries to connect, sleeps between failures and gives up after a
 * fixed number of attempts. Recorder replaces the connection and the clock, so no time really
 * passes.
 */
#include "lib/backend/readiness_probe.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

struct Recorder {
  explicit Recorder(int after) : connect_after(after) {}
  int connect_after;  // attempts that fail before one connects; -1: never
  int attempts = 0;
  std::vector<int> sleeps;
  ProbeHooks hooks() {
    // The counter is compared before it grows: with connect_after 4, attempts 0 to 3 fail and the
    // fifth connects. The hooks hold this, so the Recorder must outlive them.
    return {.try_connect = [this] { return connect_after >= 0 && attempts++ >= connect_after; },
            .sleep = [this](int ms) { sleeps.push_back(ms); }};
  }
};

TEST(ReadinessProbe, GivesUpAfterThreeSecondsOfWaits) {
  Recorder r{-1};
  EXPECT_FALSE(wait_until_ready(r.hooks()));
  // A wait follows each failure, the last one included.
  EXPECT_EQ(r.sleeps, std::vector<int>(kProbeAttempts, kProbeIntervalMs));
  EXPECT_EQ(kProbeAttempts * kProbeIntervalMs, 3000) << "the warning says 3s";
}

TEST(ReadinessProbe, StopsAtTheFirstConnection) {
  Recorder r{4};
  EXPECT_TRUE(wait_until_ready(r.hooks()));
  EXPECT_EQ(r.attempts, 5);
  EXPECT_EQ(r.sleeps.size(), 4u);
}

TEST(ReadinessProbe, ConnectionOnTheLastAttemptStillCounts) {
  Recorder r{kProbeAttempts - 1};
  EXPECT_TRUE(wait_until_ready(r.hooks()));
  EXPECT_EQ(r.sleeps.size(), static_cast<std::size_t>(kProbeAttempts - 1));
}

}  // namespace
}  // namespace korvel
