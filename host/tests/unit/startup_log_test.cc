/*
 * Checks the format of a startup log line and where StartupLog writes it. Each line goes to the
 * temporary log, and also to the data area's log when that folder is known; a failure of the first
 * must not prevent the second.
 */
#include "lib/log/startup_log.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace korvel {
namespace {

using namespace std::chrono;
using testing::read_file;
using testing::TempDir;

system_clock::time_point at_ms(long long ms) { return system_clock::time_point(milliseconds(ms)); }

TEST(StartupLine, SecondsAndZeroPaddedMilliseconds) {
  EXPECT_EQ(format_startup_line(at_ms(1797413638465), "Démarrage"), "[1797413638.465] Démarrage\n");
  // Without the padding, 5 ms would read as "0.5", half a second.
  EXPECT_EQ(format_startup_line(at_ms(5), "x"), "[0.005] x\n");
  EXPECT_EQ(format_startup_line(at_ms(12000), "x"), "[12.000] x\n");
}

TEST(StartupLine, ClockBefore1970ReadsZero) {
  EXPECT_EQ(format_startup_line(at_ms(-1), "x"), "[0.000] x\n");
  // About three years before 1970. The LL suffix matters, as the product, 94,608,000,000 ms, does
  // not fit in a 32-bit int.
  EXPECT_EQ(format_startup_line(at_ms(-86400LL * 1000 * 365 * 3 - 123), "x"), "[0.000] x\n");
}

TEST(StartupLog, WritesTheTemporaryLogAlwaysAndTheDataAreaLogWhenKnown) {
  TempDir tmp;
  const StartupLog log(tmp.path());
  const auto area = tmp.path() / "area";
  log.write(std::nullopt, "premier");
  log.write(area, "second");

  const std::string temp_log = read_file(tmp.path() / "korvel_standalone.log");
  EXPECT_NE(temp_log.find("] premier\n"), std::string::npos);
  EXPECT_NE(temp_log.find("] second\n"), std::string::npos);
  const std::string area_log = read_file(area / "logs" / "korvel_startup.log");
  // A line written before the area was known is not added to its log afterwards.
  EXPECT_EQ(area_log.find("premier"), std::string::npos);
  EXPECT_NE(area_log.find("] second\n"), std::string::npos);
}

TEST(StartupLog, AppendsAndKeepsGoingWhenTheTemporaryLogCannotBeWritten) {
  TempDir tmp;
  const auto area = tmp.path() / "area";
  testing::write_file(area / "logs" / "korvel_startup.log", "ancien\n");
  // The parent folder does not exist, so the temporary log can't be opened.
  const StartupLog log(tmp.path() / "missing" / "dir");
  log.write(area, "nouveau");
  const std::string area_log = read_file(area / "logs" / "korvel_startup.log");
  // The old line comes first and the new line's "[" follows directly, which shows appending.
  EXPECT_EQ(area_log.rfind("ancien\n[", 0), 0u);
  EXPECT_NE(area_log.find("] nouveau\n"), std::string::npos);
}

}  // namespace
}  // namespace korvel
