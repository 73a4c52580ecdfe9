/*
 * Checks the record kept about a running PHP server and the cleanup that uses it at a later start.
 * write_server_record stores a process id and command line; stop_leftover_server reads them back,
 * asks the inspect hook what runs under that id, and calls end_group only if it is still the same
 * server. Hooks replace the real process calls, so the made-up id 77 touches nothing on the
 * machine.
 */
#include "lib/backend/server_record.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace korvel {
namespace {

using testing::read_file;
using testing::TempDir;
using testing::write_file;
using Args = std::vector<std::string>;

// Used both as the recorded command and as the one reported by inspect, so a match here is a match
// of every argument.
const Args kServer{"/usr/bin/php", "-c", "/data/php.ini", "-S", "127.0.0.1:8001", "-t", "public"};

TEST(ServerRecord, RoundTripsAnyCommandLine) {
  TempDir tmp;
  const auto file = server_record_path(tmp.path());
  // Spaces, quotes, a line end and a non-ASCII letter must come back unchanged, with the arguments
  // still separate.
  const ServerRecord written{.pid = 4321, .command = {"/opt/my php/php", "-d", "a=\"b\"\n", "é"}};
  ASSERT_TRUE(write_server_record(file, written));
  const auto read = read_server_record(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pid, 4321);
  EXPECT_EQ(read->command, written.command);
}

TEST(ServerRecord, AnythingElseIsNoRecord) {
  TempDir tmp;
  const auto file = tmp.path() / "php_server.pid";
  EXPECT_FALSE(read_server_record(file));
  // A bare number is not a record, and a record needs a positive whole number as pid and a
  // non-empty command made of strings. One bad argument, such as the 3 here, rejects the whole
  // record.
  for (const char* text :
       {"", "4321\n", "{\"pid\": 0, \"command\": [\"php\"]}", "{\"pid\": 12, \"command\": []}",
        "{\"pid\": \"12\", \"command\": [\"php\"]}", "{\"pid\": 12, \"command\": [\"php\", 3]}",
        "{\"pid\": 12.5, \"command\": [\"php\"]}"}) {
    write_file(file, text);
    EXPECT_FALSE(read_server_record(file)) << text;
  }
}

// running is what the inspect hook answers; an empty value means no process has that id any more.
struct LeftoverCase {
  const char* name;
  std::optional<platform::ProcessInfo> running;
  bool stopped;
  const char* logged;  // part of the logged line; nullptr when nothing is logged
};

TEST(LeftoverServer, StoppedOnlyWhenTheRecordedProcessIsStillOurServer) {
  // The first two cases differ only in the flag after the command: the same command line is not
  // enough if the process is outside its own group.
  const LeftoverCase cases[] = {
      {"our server still runs", platform::ProcessInfo{kServer, true}, true,
       "arrêt brutal tourne encore (PID: 77)"},
      {"id reused by a process outside its own group", platform::ProcessInfo{kServer, false}, false,
       "appartient maintenant à un autre programme"},
      {"id reused by another program", platform::ProcessInfo{{"/usr/bin/sleep", "60"}, true}, false,
       "appartient maintenant à un autre programme"},
      {"server already gone", std::nullopt, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    const auto area = tmp.path() / "area";
    std::filesystem::create_directories(area);
    ASSERT_TRUE(write_server_record(server_record_path(area), {.pid = 77, .command = kServer}));
    std::vector<long> inspected, ended;
    stop_leftover_server(area, StartupLog(tmp.path()),
                         {.inspect =
                              [&](long pid) {
                                inspected.push_back(pid);
                                return c.running;
                              },
                          .end_group = [&](long pid) { ended.push_back(pid); }});
    // The id is looked up once, and it is the recorded one.
    EXPECT_EQ(inspected, std::vector<long>{77});
    EXPECT_EQ(ended, c.stopped ? std::vector<long>{77} : std::vector<long>{});
    const std::string log = read_file(tmp.path() / "korvel_standalone.log");
    if (c.logged) {
      EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    } else {
      // A server that is already gone is the normal case and leaves no line in the log.
      EXPECT_EQ(log, "");
    }
    // Removal does not depend on the outcome, so a later start will not act on the same old id
    // again.
    EXPECT_FALSE(std::filesystem::exists(server_record_path(area))) << "the record is consumed";
  }
}

TEST(LeftoverServer, NoRecordNoInspection) {
  TempDir tmp;
  write_file(server_record_path(tmp.path()), "pas un enregistrement");
  // Declared outside the loop, so a single inspection in either pass fails the test.
  bool inspected = false;
  for (int run = 0; run < 2; ++run) {  // garbage, then no file at all
    stop_leftover_server(tmp.path(), StartupLog(tmp.path()),
                         {.inspect =
                              [&](long) {
                                inspected = true;
                                return std::nullopt;
                              },
                          .end_group = [](long) {}});
  }
  EXPECT_FALSE(inspected);
}

}  // namespace
}  // namespace korvel
