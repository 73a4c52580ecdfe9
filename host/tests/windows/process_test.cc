// Child processes on Windows: what the child receives, its outputs and exit code, launch
// failures, the server's life (probe, inspection, termination), and file locks.
#include <gtest/gtest.h>

#include "windows_fixture.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Away from 8001, which the set-up tests and other suites use.
constexpr int kPort = 18431;

// Describes a start of the fixture, with its path as argv[0] and the given arguments after it. The
// report path travels in the environment, so the arguments a test compares stay exactly its own.
platform::LaunchSpec fake(std::vector<std::string> args, const fs::path& report) {
  platform::LaunchSpec spec;
  spec.argv = {utf8_text(testing::fake_php())};
  spec.argv.insert(spec.argv.end(), args.begin(), args.end());
  spec.env_overrides = {{"KORVEL_FAKE_REPORT", utf8_text(report)}};
  return spec;
}

TEST(Launch, ChildGetsItsArgumentsWorkingFolderAndMergedEnvironmentWithoutConsoleWindow) {
  TempDir dir;
  const fs::path work = dir.path() / L"Boutique Aïcha" / L"backend";
  fs::create_directories(work);
  // After the plain -c, these strain the quoting in turn: a space, nothing at all, inner quotes, a
  // backslash before the closing quote, a letter outside ASCII.
  const std::vector<std::string> args{"-c",
                                      "C:\\Program Files\\Korvel\\php.ini",
                                      "",
                                      "dit \"bonjour\"",
                                      "C:\\Mes dossiers\\",
                                      "extension_dir=C:\\Zo\xC3\xA9\\ext"};
  auto spec = fake(args, dir.path() / "report.txt");
  spec.working_dir = work;
  spec.env_overrides["PATH"] = "C:\\php;C:\\windows\\system32";
  // Cut after \xA9 because the e that follows is a hex digit and would be read into the escape.
  spec.env_overrides["DB_DATABASE"] =
      "C:\\Donn\xC3\xA9"
      "es\\database.sqlite";

  const platform::CapturedRun run = platform::run_captured(spec);

  ASSERT_TRUE(run.launched) << run.error;
  const auto runs = testing::fake_runs(dir.path() / "report.txt");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].args, args);
  EXPECT_EQ(runs[0].cwd, utf8_text(work));
  EXPECT_FALSE(runs[0].console_window);
  // The lookup ignores case, so a Path left beside PATH would show up as a second element.
  EXPECT_EQ(runs[0].values("PATH"), std::vector<std::string>{"C:\\php;C:\\windows\\system32"});
  EXPECT_EQ(runs[0].values("DB_DATABASE"), std::vector<std::string>{"C:\\Donn\xC3\xA9"
                                                                    "es\\database.sqlite"});
  EXPECT_FALSE(runs[0].values("SystemRoot").empty()) << "inherited variables are kept";
}

TEST(RunCaptured, CollectsBothOutputsAndTheExitCode) {
  TempDir dir;
  auto spec = fake({"artisan", "korvel:init-standalone"}, dir.path() / "report.txt");
  // Not 0, so an exit code left at a default of 0 would not pass.
  spec.env_overrides["KORVEL_FAKE_EXIT"] = "5";

  const platform::CapturedRun run = platform::run_captured(spec);

  ASSERT_TRUE(run.launched) << run.error;
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.status_text, "exit code: 5");
  EXPECT_EQ(run.out,
            "Initialisation termin\xC3\xA9"
            "e\n");
  EXPECT_EQ(run.err, "avertissement de test\n");
}

TEST(Launch, AMissingProgramIsReportedWithTheSystemsText) {
  TempDir dir;
  platform::LaunchSpec spec;
  spec.argv = {utf8_text(dir.path() / "absent" / "php.exe"), "-v"};

  // The same absent program goes through both entry points: launch reports it by an empty child,
  // run_captured by launched being false, and both carry a text.
  const platform::LaunchResult launched = platform::launch(spec);
  const platform::CapturedRun run = platform::run_captured(spec);

  EXPECT_FALSE(launched.child);
  EXPECT_NE(launched.error.find("(os error "), std::string::npos) << launched.error;
  EXPECT_FALSE(run.launched);
  EXPECT_FALSE(run.error.empty());
}

TEST(Launch, ServerRunsUntilTerminatedAndShowsItsCommandLine) {
  TempDir dir;
  const std::string address = "127.0.0.1:" + std::to_string(kPort);
  auto spec = fake({"-c", "C:\\Program Files\\php.ini", "-S", address}, dir.path() / "report.txt");
  spec.stdout_file = dir.path() / "out.log";
  spec.stderr_file = dir.path() / "err.log";
  spec.own_process_group = true;
  spec.ends_with_host = true;

  platform::LaunchResult launched = platform::launch(spec);
  ASSERT_TRUE(launched.child) << launched.error;
  const long pid = launched.child->pid();
  // An answer on the port shows that the server has got past its start, so the checks below look
  // at a process at work.
  ASSERT_TRUE(testing::wait_until([] { return platform::tcp_connect("127.0.0.1", kPort); },
                                  std::chrono::seconds(20)));
  EXPECT_FALSE(launched.child->ended());
  const auto info = platform::inspect_process(pid);
  ASSERT_TRUE(info);
  // The command line read back from the process must split into the same arguments, the space in
  // the ini path included.
  EXPECT_EQ(info->command, spec.argv);

  launched.child->terminate_and_wait();

  // No waiting here: terminate_and_wait must not return before the process is gone and its port is
  // closed.
  EXPECT_FALSE(testing::process_alive(pid));
  EXPECT_FALSE(platform::tcp_connect("127.0.0.1", kPort));
  EXPECT_FALSE(platform::inspect_process(pid));
  EXPECT_NE(testing::read_file(dir.path() / "out.log").find("Listening on"), std::string::npos);
}

TEST(Launch, AChildThatEndsAtOnceReportsItsExitCodeAndErrors) {
  TempDir dir;
  auto spec = fake({"--fail-at-start"}, dir.path() / "report.txt");
  spec.stderr_file = dir.path() / "err.log";
  platform::LaunchResult launched = platform::launch(spec);
  ASSERT_TRUE(launched.child) << launched.error;

  std::optional<std::string> status;
  // The condition stores what ended returns, so the status that stopped the wait is the one
  // checked below. It is empty while the child runs.
  ASSERT_TRUE(testing::wait_until([&] { return (status = launched.child->ended()).has_value(); },
                                  std::chrono::seconds(20)));
  EXPECT_EQ(*status, "exit code: 3");
  EXPECT_EQ(testing::read_file(dir.path() / "err.log"),
            "PHP Fatal error: fixture failing at start\n");
}

TEST(EndProcessGroup, EndsAProcessThatIsNotOurChild) {
  TempDir dir;
  // One port further, 18432, so this server does not depend on 18431 having been released by the
  // test before.
  auto spec = fake({"-S", "127.0.0.1:" + std::to_string(kPort + 1)}, dir.path() / "report.txt");
  platform::LaunchResult launched = platform::launch(spec);
  ASSERT_TRUE(launched.child) << launched.error;
  const long pid = launched.child->pid();
  launched.child.reset();  // only the pid is left, as after a restart
  // Letting go of the child object must not end the process, or the call below would have nothing
  // to prove.
  ASSERT_TRUE(testing::process_alive(pid));

  platform::end_process_group(pid);

  // Checked at once, so end_process_group has to return after the process has ended, not merely
  // after asking it to.
  EXPECT_FALSE(testing::process_alive(pid));
}

TEST(FileLock, OneHolderAtATime) {
  TempDir dir;
  const fs::path file = dir.path() / L"Données" / "korvel.lock";
  fs::create_directories(file.parent_path());

  auto first = platform::try_lock_file(file);
  ASSERT_TRUE(first.lock) << first.error;
  // The second attempt comes from the same process and is still refused. A lock already held sets
  // held_elsewhere and leaves error empty; the unusable path tried last does the reverse.
  const auto second = platform::try_lock_file(file);
  EXPECT_FALSE(second.lock);
  EXPECT_TRUE(second.held_elsewhere);
  EXPECT_TRUE(second.error.empty());

  first.lock.reset();
  // Once first has let go, the file can be locked again. This lock is a temporary and ends with
  // the statement.
  EXPECT_TRUE(platform::try_lock_file(file).lock);

  const auto unusable = platform::try_lock_file(dir.path() / "absent" / "korvel.lock");
  EXPECT_FALSE(unusable.lock);
  EXPECT_FALSE(unusable.held_elsewhere);
  EXPECT_FALSE(unusable.error.empty());
}

}  // namespace
}  // namespace korvel
